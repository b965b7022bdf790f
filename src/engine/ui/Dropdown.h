#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

class Button;
class Label;

/// A control that shows one of several texts, and opens a list of them all when it is tapped.
class Dropdown final : public Control, public IClickHandler {
public:
    Ref<Label> Caption;
    /// Active while the list is open.
    Ref<Entity> List;
    /// An inactive entry of the list, with a label under it, that is cloned for each option.
    Ref<Button> Item;
    DesignerEvent<int> OnValueChanged;

    /// Also the fields Options and Value, and the operations SetValue and Close.
    static void Describe(Schema<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    int Value() const { return value; }
    /// Kept within the options. The event is raised only by a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Close();
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnActivated() override;
    void Open();

    std::vector<std::string> options;
    std::vector<Ref<Entity>> entries;
    int value = 0;
};
