#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"

class AudioClip;

/// What buttons, toggles, sliders and dropdowns share. It needs a graphic with `RaycastTarget` on or under its entity.
/// Everything under it is drawn sunk while it is pressed, and dimmed while it cannot be used.
class Control : public Drawable, public IPressHandler, public IHoverHandler {
public:
    Color PressedTint{0.82f, 0.82f, 0.82f, 1};
    Color DisabledTint{0.55f, 0.55f, 0.6f, 0.75f};
    /// How far down it is drawn while pressed.
    float PressDepth = 5;
    /// Played when the player works it.
    Ref<AudioClip> Sound;

    /// Also the field Interactable and the operation SetInteractable.
    static void Describe(Schema<Control>& type);

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Active, enabled and interactable, with no locked group above it.
    bool IsUsable() const;
    bool IsPressed() const { return held && hovered; }

    void Enter(DrawState& state) const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent&) override { hovered = true; }
    void OnPointerExit(PointerEvent&) override { hovered = false; }

protected:
    bool Accepts(const PointerEvent& event) const { return event.Button == PointerButton::Left && IsUsable(); }
    void PlaySound() const;

    void OnDeactivated() override { held = false; }

private:
    bool interactable = true;
    bool held = false;
    bool hovered = false;
};
