/*
 * Switches a control on and off, and lets a group keep its toggles exclusive. Toggles join their
 * group while active and leave it on deactivation; a change of state goes through Toggle::Set,
 * which has the group switch off the others before it announces itself.
 */
#include "engine/ui/Toggle.h"

void Toggle::Describe(Schema<Toggle>& type) {
    type.Base<Control>();
    type.Field("IsOn", &Toggle::isOn);
    type.Field("Group", &Toggle::group);
    type.Field("Checkmark", &Toggle::Checkmark);
    type.Field("OnValueChanged", &Toggle::OnValueChanged);
    type.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    if (group) group->Leave(*this);
    group = value;
    // An inactive toggle only remembers its group, and joins when it is activated.
    if (group && IsActiveAndEnabled()) group->Join(*this);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    // In a group that forbids switching off, a tap on the toggle that is on plays the sound but
    // changes nothing.
    if (!isOn || !group || group->AllowSwitchOff) SetIsOn(!isOn);
}

void Toggle::OnActivated() {
    if (group) group->Join(*this);
    ShowState();
}

void Toggle::OnDeactivated() {
    Control::OnDeactivated();
    if (group) group->Leave(*this);
}

void Toggle::Set(bool value, bool notify) {
    // The new state is stored before anybody is told, so a listener that sets the same value again
    // ends here.
    if (std::exchange(isOn, value) == value) return;
    if (value && group) group->SwitchOffAllBut(*this, notify);
    ShowState();
    if (notify) OnValueChanged.Invoke(value);
}

void Toggle::ShowState() const {
    if (Checkmark) Checkmark->SetActive(isOn);
}

void ToggleGroup::Describe(Schema<ToggleGroup>& type) { type.Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff); }

void ToggleGroup::Join(Toggle& toggle) {
    toggles.emplace_back(&toggle);
    // The latest to join wins: if it is on, the one that was on before goes off, with its event.
    if (toggle.isOn) SwitchOffAllBut(toggle, true);
}

void ToggleGroup::Leave(const Toggle& toggle) { std::erase(toggles, &toggle); }

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen, bool notify) {
    // Walks a copy, since a listener may deactivate a toggle, and Leave would then erase from the
    // list during the loop.
    for (const Ref<Toggle>& toggle : std::vector(toggles))
        if (toggle && toggle != &chosen) toggle->Set(false, notify);
}
