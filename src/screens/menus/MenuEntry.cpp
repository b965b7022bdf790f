/*
 * Plays a menu's show or hide steps in order, as a routine the caller awaits or starts.
 */
#include "screens/menus/MenuEntry.h"

namespace {

// Delays add up: steps of 0.5 and 0.2 seconds fire at about 0.5 and 0.7. A delay of 0 or less
// fires without waiting. The list is read again after each wait, so the menu entry must outlive
// the routine.
Routine RunSteps(const std::vector<DelayedEvent>* steps) {
    for (const DelayedEvent& step : *steps) {
        if (step.Delay > 0) co_await (step.Realtime ? WaitRealSeconds(step.Delay) : WaitSeconds(step.Delay));
        step.Event.Invoke();
    }
}

} // namespace

void DelayedEvent::Describe(Schema<DelayedEvent>& type) {
    type.Field("Delay", &DelayedEvent::Delay);
    type.Field("Realtime", &DelayedEvent::Realtime);
    type.Field("Event", &DelayedEvent::Event);
}

void MenuEntry::Describe(Schema<MenuEntry>& type) {
    type.Field("name", &MenuEntry::name);
    type.Field("AnimateShow", &MenuEntry::AnimateShow);
    type.Field("AnimateHide", &MenuEntry::AnimateHide);
    type.Field("ForceHide", &MenuEntry::ForceHide);
    type.Field("waitForHideToFinishBeforeShowing", &MenuEntry::waitForHideToFinishBeforeShowing);
}

Routine MenuEntry::ShowMenu() const { return RunSteps(&AnimateShow); }

Routine MenuEntry::HideMenu() const { return RunSteps(&AnimateHide); }
