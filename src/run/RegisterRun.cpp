#include "run/RegisterRun.h"

#include "engine/serialization/Schema.h"

void RegisterRun([[maybe_unused]] TypeRegistry& types) {}
