/*
 * Tracks whether a control is held and hovered, and turns that and its usability into a tint and
 * an offset for everything drawn under it.
 */
#include "engine/ui/Control.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/CanvasGroup.h"

void Control::Describe(Schema<Control>& type) {
    type.Field("Interactable", &Control::interactable);
    type.Field("PressedTint", &Control::PressedTint);
    type.Field("DisabledTint", &Control::DisabledTint);
    type.Field("PressDepth", &Control::PressDepth);
    type.Field("Sound", &Control::Sound);
    type.Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own entity, so a group beside it locks it too.
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent())
        if (const CanvasGroup* group = at->Owner().Interface.group; group && !group->Interactable) return false;
    return true;
}

void Control::Enter(DrawState& state) const {
    if (!IsUsable()) {
        state.Tint = DisabledTint;
    } else if (IsPressed()) {
        state.Tint = PressedTint;
        // From interface units to world units: a depth of 5 at scale 0.01 sinks it by 0.05.
        state.Offset.y -= PressDepth * GetTransform()->WorldScale().y;
    }
}

void Control::OnPointerDown(PointerEvent& event) {
    // Also sets `hovered`, so the press shows even if no enter event came before.
    if (Accepts(event)) held = hovered = true;
}

void Control::OnPointerUp(PointerEvent& event) {
    // Usability is not asked, so a control locked while held still lets go.
    if (event.Button == PointerButton::Left) held = false;
}

void Control::PlaySound() const {
    if (Sound) Sound->Play();
}
