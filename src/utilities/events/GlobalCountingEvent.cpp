/*
 * Keeps a count and an enabled flag, passes the count to registered listeners whenever it is
 * assigned, and can store both in the preferences. Loading, `Set`, `Add` and the reset all go
 * through `SetCount`. A listener is registered while it is active and invokes the designer events
 * whose comparison holds for the count it gets.
 */
#include "utilities/events/GlobalCountingEvent.h"

#include "engine/storage/Preferences.h"
#include "utilities/events/GlobalEvent.h"

namespace Quorvel::Utilkit {

void GlobalCountingEvent::Describe(Schema<GlobalCountingEvent>& type) {
    type.Field("Guid", &GlobalCountingEvent::Guid);
    type.Field("initialEnabled", &GlobalCountingEvent::initialEnabled);
    type.Field("initialCount", &GlobalCountingEvent::initialCount).Formerly("count");
    type.Field("SaveInPreferences", &GlobalCountingEvent::SaveInPreferences);
    type.Operation("Set", &GlobalCountingEvent::Set);
    type.Operation("Add", &GlobalCountingEvent::Add);
    type.Operation("SetEnabled", &GlobalCountingEvent::SetEnabled);
    type.Operation("ResetToInitial", &GlobalCountingEvent::ResetToInitial);
}

void GlobalCountingEvent::Validate(ContentProblems& problems) const {
    // Without a Guid, all such channels would share the same two keys.
    if (SaveInPreferences && Guid.empty()) problems.Report("a count that is saved needs a Guid");
}

void GlobalCountingEvent::OnLoaded() {
    // Bypasses `Set`, so a channel that starts disabled still gets its count and nothing is
    // written back.
    SetCount(SaveInPreferences ? Preferences::GetInt(Guid, initialCount) : initialCount);
    currentlyEnabled = SaveInPreferences ? Preferences::GetInt(EnabledKey(), initialEnabled) != 0 : initialEnabled;
}

void GlobalCountingEvent::SetCount(int count) {
    currentCount = count;
    // Walks a copy, because a response may activate or deactivate listeners and so alter
    // `Listeners`. If a response sets the count, a nested round runs first, and the remaining
    // listeners here then get the newer count.
    for (const auto snapshot = Listeners; const Ref<GlobalCountingEventListener>& listener : snapshot)
        if (listener) listener->OnCountChanged(currentCount);
}

void GlobalCountingEvent::Set(int amount) {
    if (!currentlyEnabled) return;
    SetCount(amount);
    if (!SaveInPreferences) return;
    Preferences::SetInt(Guid, currentCount);
    Preferences::Save();
}

// Adding 10 to 2147483640 gives 2147483647, not a wrapped negative. While disabled, the unchanged
// count is returned.
int GlobalCountingEvent::Add(int amount) {
    Set(SaturatingAdd(currentCount, amount));
    return currentCount;
}

void GlobalCountingEvent::SetEnabled(bool enabled) {
    currentlyEnabled = enabled;
    if (!SaveInPreferences) return;
    Preferences::SetInt(EnabledKey(), enabled ? 1 : 0);
    Preferences::Save();
}

void GlobalCountingEvent::ResetToInitial() {
    // Works on a disabled channel too, as it does not go through `Set`.
    SetCount(initialCount);
    currentlyEnabled = initialEnabled;
    if (!SaveInPreferences) return;
    // With the keys gone, the next load falls back to the authored values, even if those have
    // changed by then.
    Preferences::DeleteKey(Guid);
    Preferences::DeleteKey(EnabledKey());
    Preferences::Save();
}

void GlobalCountingEventListener::CountingEvent::Describe(Schema<CountingEvent>& type) {
    type.Field("name", &CountingEvent::name);
    type.Field("OnTriggered", &CountingEvent::OnTriggered);
    type.Field("OnAlreadyTriggered", &CountingEvent::OnAlreadyTriggered);
    type.Field("Comparison", &CountingEvent::Comparison);
    type.Field("RequiredCount", &CountingEvent::RequiredCount);
    type.Field("TriggerOnce", &CountingEvent::TriggerOnce);
    type.Field("Triggered", &CountingEvent::Triggered);
}

void GlobalCountingEventListener::Describe(Schema<GlobalCountingEventListener>& type) {
    type.Field("GlobalCountingEvent", &GlobalCountingEventListener::GlobalCountingEvent);
    type.Field("Events", &GlobalCountingEventListener::Events);
    type.Operation("SetEnabled", &GlobalCountingEventListener::SetEnabled);
}

void GlobalCountingEventListener::OnActivated() {
    if (!GlobalCountingEvent) return;
    GlobalCountingEvent->Listeners.emplace_back(this);
    // This also marks the entries it raises, so one with `TriggerOnce` whose threshold is already
    // met will not raise `OnTriggered` later.
    Raise(GlobalCountingEvent->Count(), &CountingEvent::OnAlreadyTriggered);
}

void GlobalCountingEventListener::OnDeactivated() {
    if (GlobalCountingEvent) EraseFirst(GlobalCountingEvent->Listeners, this);
}

void GlobalCountingEventListener::Raise(int count, DesignerEvent<> CountingEvent::* response) {
    for (CountingEvent& entry : Events) {
        if (entry.TriggerOnce && entry.Triggered) continue;
        // Tests the count itself, not a crossing: with `Equal` and 1, setting the count to 1 twice
        // raises the entry twice unless `TriggerOnce` is set.
        if (!ComparisonExtension::Compare(entry.Comparison, count, entry.RequiredCount)) continue;
        // Marked before the call, since a response that changes the count comes back into this
        // loop and would raise a one-time entry again.
        entry.Triggered = true;
        (entry.*response).Invoke();
    }
}

void GlobalCountingEventTrigger::Describe(Schema<GlobalCountingEventTrigger>& type) {
    type.Field("CountingEvent", &GlobalCountingEventTrigger::CountingEvent).Required();
    type.Operation("AddCount", &GlobalCountingEventTrigger::AddCount);
    type.Operation("SetCount", &GlobalCountingEventTrigger::SetCount);
    type.Operation("SetEnabled", &GlobalCountingEventTrigger::SetEnabled);
}

} // namespace Quorvel::Utilkit
