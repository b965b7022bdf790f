#pragma once

#include <vector>

#include "engine/ui/Control.h"

class ToggleGroup;

/// A control that a tap switches on and off.
class Toggle final : public Control, public IClickHandler {
public:
    /// Active exactly while it is on.
    Ref<Entity> Checkmark;
    DesignerEvent<bool> OnValueChanged;

    /// Also the fields IsOn and Group, and the operation SetIsOn.
    static void Describe(Schema<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    const Ref<ToggleGroup>& Group() const { return group; }
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void OnActivated() override;
    void OnDeactivated() override;
    void Set(bool value, bool notify);
    void ShowState() const;

    Ref<ToggleGroup> group;
    bool isOn = false;
};

/// Keeps at most one of its active toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap on the toggle that is on switches it off. Code always can.
    bool AllowSwitchOff = false;

    static void Describe(Schema<ToggleGroup>& type);

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    void SwitchOffAllBut(const Toggle& chosen, bool notify);

    std::vector<Ref<Toggle>> toggles;
};
