/*
 * Turns an accepted click into a sound, then into the button's event.
 */
#include "engine/ui/Button.h"

void Button::Describe(Schema<Button>& type) {
    type.Base<Control>();
    type.Field("OnClick", &Button::OnClick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    OnClick.Invoke();
}
