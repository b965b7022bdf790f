/*
 * Adds the profile manager and the unlock trigger types to the caller's registry; a trigger type
 * missing from the list is not registered here.
 */
#include "run/progression/RegisterProgression.h"

#include "run/progression/PlayerDataManager.h"
#include "run/progression/UnlockTriggers.h"

void RegisterProgression(TypeRegistry& types) {
    types.Add<PlayerDataManager>();
    types.Add<BeatBlindUnlock, DeckBasedUnlock, PlayedHandCriteriaUnlock, DiscardedHandCriteriaUnlock,
              DiscoveredCardsBasedUnlock, HandLevelBasedUnlock, PlayerStatsBasedUnlock, RunStatsBasedUnlock,
              WinGameUnlock>();
}
