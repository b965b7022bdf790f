/*
 * Keeps at most one spawned portrait under spawnParent. Display replaces it with the template of
 * the given blind, and ShowCurrentBlind does so for the match manager's blind, on activation if so
 * configured.
 */
#include "screens/blinds/ShowBlindUIVisual.h"

#include "cards/blinds/Blind.h"
#include "engine/scene/Scene.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void ShowBlindUIVisual::Describe(Schema<ShowBlindUIVisual>& type) {
    type.Field("gameManager", &ShowBlindUIVisual::gameManager);
    type.Field("spawnParent", &ShowBlindUIVisual::spawnParent).Required();
    type.Field("CurrentBlindOnActivated", &ShowBlindUIVisual::CurrentBlindOnActivated);
    type.Operation("ShowCurrentBlind", &ShowBlindUIVisual::ShowCurrentBlind);
}

void ShowBlindUIVisual::OnActivated() {
    if (CurrentBlindOnActivated) ShowCurrentBlind();
}

// Needs gameManager, which Describe leaves optional. A portrait fed only through Display needs
// CurrentBlindOnActivated turned off to do without it.
void ShowBlindUIVisual::ShowCurrentBlind() { Display(gameManager->MatchManager->Blind()); }

void ShowBlindUIVisual::Display(const Ref<Blind>& blind) {
    // Removed before the test below, so passing no blind clears the portrait.
    Destroy(std::exchange(spawnedVisual, nullptr));
    if (!blind) return;
    if (blind->UIDisplayTemplate) spawnedVisual = Instantiate(blind->UIDisplayTemplate, spawnParent);
    else Log::Error("Blind {0} does not have a UIDisplayTemplate set.", blind->ObjectName());
}
