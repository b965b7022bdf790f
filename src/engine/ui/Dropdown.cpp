/*
 * Clones the template entry once per option when the list opens, and destroys the clones when it
 * closes. Choosing an entry closes the list and sets the value, which updates the caption and may
 * raise the event.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

void Dropdown::Describe(Schema<Dropdown>& type) {
    type.Base<Control>();
    type.Field("Options", &Dropdown::options);
    type.Field("Value", &Dropdown::value);
    type.Field("Caption", &Dropdown::Caption).Required();
    type.Field("List", &Dropdown::List).Required();
    type.Field("Item", &Dropdown::Item).Required();
    type.Field("OnValueChanged", &Dropdown::OnValueChanged);
    type.Operation("SetValue", &Dropdown::SetValue);
    type.Operation("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    // Clamps the old choice to the new options without an event: value 4 becomes 2 when three
    // options remain.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping, so asking for 9 of three options while 2 is chosen raises nothing.
    if (value != before) OnValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper bound is 0 rather than -1, and the caption is empty.
    value = Clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    Caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Close() {
    for (const Ref<Entity>& entry : std::exchange(entries, {})) Destroy(entry);
    List->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (!Accepts(event)) return;
    PlaySound();
    if (List->ActiveSelf()) Close();
    else Open();
}

void Dropdown::OnActivated() {
    Close();
    SetValueWithoutNotify(value);
}

void Dropdown::Open() {
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> entry = Instantiate(Item, Item->GetTransform()->Parent());
        entry->GetComponentInChildren<Label>(true)->SetText(options[index]);
        entry->OnClick.Add(this, [this, index] {
            // Closing first means that handlers of `OnValueChanged` find the list shut.
            Close();
            SetValue(index);
        });
        entry->GetEntity()->SetActive(true);
        entries.push_back(entry->GetEntity());
    }
    List->SetActive(true);
}
