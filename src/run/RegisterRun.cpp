#include "run/RegisterRun.h"

#include "engine/serialization/Schema.h"
#include "run/match/MatchManager.h"

void RegisterRun(TypeRegistry& types) { types.Add<MatchManager>(); }
