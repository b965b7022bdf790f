/*
 * Implements small components that designer events and buttons can drive: a simulated click, a
 * text copy, a first-run check and quitting. They work independently of one another. The first-run
 * flag lives in a service, not in the component, so a new instance still finds it set.
 */
#include "screens/menus/MenuWidgets.h"

#include "engine/Application.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

struct LaunchState {
    bool HasRun = false;
};

} // namespace

void ClickButton::Describe(Schema<ClickButton>& type) {
    type.Field("Button", &ClickButton::Button);
    type.Operation("Click", &ClickButton::Click);
}

void ClickButton::Click() {
    // A button found here is kept, so later clicks skip the search. If there is none, the click
    // does nothing.
    if (!Button) Button = GetComponentInChildren<class Button>();
    PointerEvent tap;
    if (Button) Button->OnPointerClick(tap);
}

void CopyText::Describe(Schema<CopyText>& type) {
    type.Field("TextToCopyFrom", &CopyText::TextToCopyFrom);
    type.Field("TextToCopyTo", &CopyText::TextToCopyTo);
    type.Field("copyInUpdate", &CopyText::copyInUpdate);
    type.Operation("Copy", &CopyText::Copy);
}

void CopyText::Copy() {
    if (TextToCopyFrom && TextToCopyTo) TextToCopyTo->SetText(TextToCopyFrom->Text());
}

void CopyText::Tick() {
    if (copyInUpdate) Copy();
}

void RunOncePerSession::Describe(Schema<RunOncePerSession>& type) {
    type.Field("OnFirstRun", &RunOncePerSession::OnFirstRun);
    type.Field("OnSubsequentRuns", &RunOncePerSession::OnSubsequentRuns);
}

void RunOncePerSession::OnStarted() {
    // The flag is shared: of two such components started in one launch, the second invokes
    // OnSubsequentRuns.
    LaunchState& launch = Service<LaunchState>();
    (launch.HasRun ? OnSubsequentRuns : OnFirstRun).Invoke();
    launch.HasRun = true;
}

void QuitGame::Describe(Schema<QuitGame>& type) { type.Operation("Quit", &QuitGame::Quit); }

void QuitGame::Quit() { Application::Current().Quit(); }
