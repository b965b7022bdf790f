/*
 * Keeps a row of markers for plays and one for discards in step with the match. OnCreated chooses
 * each row's templates and parent, and Tick passes it the current numbers. A row creates markers
 * only when it has to and otherwise just switches their fills.
 */
#include "screens/hud/ActionTracker.h"

#include "engine/scene/Scene.h"
#include "run/match/MatchManager.h"

void ActionTracker::Describe(Schema<ActionTracker>& type) {
    type.Field("matchmanager", &ActionTracker::matchmanager);
    type.Field("playTemplate", &ActionTracker::playTemplate);
    type.Field("overPlayTemplate", &ActionTracker::overPlayTemplate);
    type.Field("playParent", &ActionTracker::playParent);
    type.Field("discardTemplate", &ActionTracker::discardTemplate);
    type.Field("overDiscardTemplate", &ActionTracker::overDiscardTemplate);
    type.Field("discardParent", &ActionTracker::discardParent);
    type.Field("playParentMobile", &ActionTracker::playParentMobile);
    type.Field("discardParentMobile", &ActionTracker::discardParentMobile);
}

void ActionTracker::OnCreated() {
    plays.marker = playTemplate;
    // Without a template of their own, markers beyond the starting number look like the others.
    plays.overMarker = overPlayTemplate ? overPlayTemplate : playTemplate;
    plays.parent = IsMobile() && playParentMobile ? playParentMobile : playParent;
    discards.marker = discardTemplate;
    discards.overMarker = overDiscardTemplate ? overDiscardTemplate : discardTemplate;
    discards.parent = IsMobile() && discardParentMobile ? discardParentMobile : discardParent;
}

void ActionTracker::Tick() {
    if (!matchmanager->IsInMatch()) return;
    plays.Show(matchmanager->PlaysLeft(), matchmanager->StartingPlays());
    discards.Show(matchmanager->DiscardsLeft(), matchmanager->StartingDiscards());
}

void ActionTracker::MarkerRow::Show(int left, int starting) {
    // Spent markers are kept with the fill off, so a falling count needs no rebuild: from 4 of 4
    // to 3, the marker at index 3 goes dark. Rising to 5 rebuilds, and index 4 gets overMarker.
    // Without the cap on left, a count above MAX_TRACKERS would rebuild on every tick.
    if (std::ssize(instances) < std::min(left, MAX_TRACKERS) || starting != previousMax) Rebuild(left, starting);
    if (std::exchange(previousLeft, left) == left) return;

    for (int i = 0; i < std::ssize(instances); ++i) {
        // A marker without a child named Fill is switched as a whole.
        const Ref<Transform> fill = instances[i]->GetTransform()->Find("Fill");
        (fill ? fill->GetEntity() : instances[i])->SetActive(i < left);
    }
}

void ActionTracker::MarkerRow::Rebuild(int left, int starting) {
    for (const Ref<Entity>& instance : std::exchange(instances, {})) Destroy(instance);
    if (left > MAX_TRACKERS) Log::Warning("Creating an excessive number of action trackers: {0}", left);
    for (int i = 0; i < std::min(left, MAX_TRACKERS); ++i)
        instances.push_back(Instantiate(i < starting ? marker : overMarker, parent));
    // Remembered so that Show does not rebuild again until the starting number changes or markers
    // run short.
    previousMax = starting;
}
