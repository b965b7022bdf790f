#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"

/// Moves a rectangle that is larger than its parent by dragging and by the wheel, and lets it coast after a flick.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
public:
    /// Its parent is the window through which it is seen.
    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    /// Shows, within the height of its parent, which part of the content is in view. Hidden when all of it is.
    Ref<RectTransform> Thumb;

    /// Also the operation ScrollToStart.
    static void Describe(Schema<ScrollView>& type);

    /// How far the content's left and top edges lie beyond the window's.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    void ScrollToStart();
    /// Scrolls as little as will bring a part of the content into view.
    void Reveal(const RectTransform& part);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

private:
    void OnDeactivated() override;
    void LateTick() override;
    RectTransform& Window() const;
    Vec2 Range() const;
    void ShowThumb() const;

    Vec2 grabbedAt{0};
    Vec2 offsetAtGrab{0};
    Vec2 lastOffset{0};
    Vec2 velocity{0};
    bool dragging = false;
};
