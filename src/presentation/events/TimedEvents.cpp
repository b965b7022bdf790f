/*
 * Raises designer events by number or after delays, and disables, deactivates or destroys objects.
 * The waiting is done in routines: RunSequence pauses before each event, Lock holds a button
 * disabled for two seconds, and DeactivateLater waits one second. ButtonDisabledTimer shares its
 * locked flag between the routine and OnDeactivated, so that whichever comes first gives the
 * button back.
 */
#include "presentation/events/TimedEvents.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "utilities/Utils.h"

void AnimatorEvent::Describe(Schema<AnimatorEvent>& type) {
    type.Field("events", &AnimatorEvent::events);
    type.Operation("PlayEvent", &AnimatorEvent::PlayEvent);
}

void AnimatorEvent::PlayEvent(int i) {
    // A number outside the list is ignored.
    if (Utils::BoundsCheck(events, i)) events[i].Invoke();
}

void SequencedDelayedEvents::DelayedEvent::Describe(Schema<DelayedEvent>& type) {
    type.Field("delay", &DelayedEvent::delay);
    type.Field("engineEvent", &DelayedEvent::engineEvent);
}

void SequencedDelayedEvents::Describe(Schema<SequencedDelayedEvents>& type) {
    type.Field("triggerButton", &SequencedDelayedEvents::triggerButton);
    type.Field("eventSequence", &SequencedDelayedEvents::eventSequence);
    type.Operation("StartSequence", &SequencedDelayedEvents::StartSequence);
}

void SequencedDelayedEvents::OnStarted() {
    if (triggerButton) triggerButton->OnClick.Add(this, &SequencedDelayedEvents::StartSequence);
}

void SequencedDelayedEvents::StartSequence() {
    // A request while the entity is inactive is dropped, not kept for later.
    if (GetEntity()->ActiveInHierarchy()) StartRoutine(RunSequence());
}

Routine SequencedDelayedEvents::RunSequence() {
    for (const DelayedEvent& step : eventSequence) {
        // Each delay counts from the event before it: delays of 1, 2 and 0.5 raise their events
        // after 1, 3 and 3.5 seconds.
        co_await WaitSeconds(step.delay);
        step.engineEvent.Invoke();
    }
}

void ButtonDisabledTimer::Describe(Schema<ButtonDisabledTimer>& type) {
    type.Operation("DisableTimer", &ButtonDisabledTimer::DisableTimer);
}

void ButtonDisabledTimer::OnStarted() { button = GetComponent<Button>(); }

void ButtonDisabledTimer::DisableTimer() { StartRoutine(Lock()); }

Routine ButtonDisabledTimer::Lock() {
    // Without a button the routine ends at once, before locked is set.
    if (!button) co_return;
    locked = true;
    button->SetEnabled(false);
    co_await WaitSeconds(2);
    Unlock();
}

void ButtonDisabledTimer::Unlock() {
    locked = false;
    button->SetEnabled(true);
}

// The timer stops with the screen, which would leave the button dead for good.
void ButtonDisabledTimer::OnDeactivated() {
    // The flag keeps this from enabling a button that something else disabled.
    if (locked && button) Unlock();
}

void EnableCanvasAfterTime::Describe(Schema<EnableCanvasAfterTime>& type) {
    type.Field("canvasList", &EnableCanvasAfterTime::canvasList);
}

void EnableCanvasAfterTime::OnCreated() { StartRoutine(DeactivateLater()); }

Routine EnableCanvasAfterTime::DeactivateLater() {
    co_await WaitSeconds(1);
    for (const Ref<Entity>& canvas : canvasList)
        if (canvas) canvas->SetActive(false);
}

void DestroyCanvas::Describe(Schema<DestroyCanvas>& type) {
    type.Operation("DestroyObject", &DestroyCanvas::DestroyObject);
}

void DestroyCanvas::DestroyObject() { Destroy(GetEntity()); }
