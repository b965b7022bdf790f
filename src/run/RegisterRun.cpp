/*
 * Registers the match manager, the progression types, the game manager and the save manager, in
 * that order.
 */
#include "run/RegisterRun.h"

#include "engine/serialization/Schema.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/progression/RegisterProgression.h"
#include "run/storage/SaveLoadManager.h"

void RegisterRun(TypeRegistry& types) {
    types.Add<MatchManager>();
    RegisterProgression(types);
    types.Add<GameManager>();
    types.Add<SaveLoadManager>();
}
