/*
 * Declares a press detector fed by pointer events and by Tick, which share the state of the
 * current press.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"

/// Tells a quick tap from a long press. It follows one pointer at a time.
class TapAndHoldDetector final : public Component, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    DesignerEvent<> OnQuickTap;
    DesignerEvent<> OnLongPress;
    DesignerEvent<> OnLongPressReleased;

    static void Describe(Schema<TapAndHoldDetector>& type);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    // Held between presses, so that late drags, exits and releases match nothing. It must differ
    // from every real pointer id.
    static constexpr int NoPointer = -999;

    void Tick() override;
    double Now() const;

    float longPressThreshold = 0.5f;
    /// 0 or less means `longPressThreshold`.
    float maxQuickTapTime = 0;
    /// In pixels.
    float moveTolerance = 15;
    bool suppressTapAfterLongPress = true;
    bool useUnscaledTime = true;

    // True while the press can still become a tap or a long press. Straying clears it but leaves
    // longPressFired, so the release is still announced.
    bool pressing = false;
    bool longPressFired = false;
    int activePointerId = NoPointer;
    Vec2 startPos{0};
    double startTime = 0;
};
