/*
 * Toggles a window of developer commands on a pointer press. OnPointer opens or closes it, Open
 * fills the tabs from a fresh list, and a tab's click goes through ShowPage to refill the command
 * buttons.
 */
#include "screens/developer/DeveloperPanel.h"

#include "engine/Application.h"
#include "engine/platform/Input.h"
#include "engine/text/Label.h"
#include "run/GameManager.h"

namespace {

// Pointer ids count from 0, so the third finger has id 2.
constexpr int ThirdFinger = 2;

void AddButton(GenericListPanel<Button>& list, const std::string& caption, std::function<void()> onClick) {
    const Ref<Button> button = list.CreateEntry();
    button->GetEntity()->SetObjectName(caption);
    button->GetComponentInChildren<Label>(true)->SetText(caption);
    button->OnClick.Add(button, std::move(onClick));
}

} // namespace

void DeveloperPanel::Describe(Schema<DeveloperPanel>& type) {
    type.Field("gameManager", &DeveloperPanel::gameManager).Required();
    type.Field("Window", &DeveloperPanel::Window).Required();
    type.Field("Tabs", &DeveloperPanel::Tabs);
    type.Field("Commands", &DeveloperPanel::Commands);
}

void DeveloperPanel::OnCreated() {
    if (Application::IsDevelopmentBuild) Input::Current().OnPointer.Add(this, &DeveloperPanel::OnPointer);
    else Destroy(GetEntity());
}

void DeveloperPanel::OnPointer(const PointerInput& input) {
    if (input.What != PointerInput::Kind::Press) return;
    if (input.Button != PointerButton::Middle && input.PointerId != ThirdFinger) return;
    if (Window->ActiveSelf()) Window->SetActive(false);
    else Open();
}

void DeveloperPanel::Open() {
    const std::vector<DeveloperPage> pages = ListDeveloperCommands(gameManager);
    Tabs.Clear();
    // The lambda copies the page, as pages is gone once Open returns.
    for (const DeveloperPage& page : pages) AddButton(Tabs, page.Title, [this, page] { ShowPage(page); });
    // The list is empty only outside development builds, where OnCreated does not listen for the
    // pointer, so there is a first page here.
    ShowPage(pages.at(0));
    Window->SetActive(true);
}

void DeveloperPanel::ShowPage(const DeveloperPage& page) {
    // Tabs is left alone, so the tab button whose click led here outlives its own callback.
    Commands.Clear();
    for (const DeveloperCommand& command : page.Commands) AddButton(Commands, command.Label, command.Run);
}
