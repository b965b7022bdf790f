#include "utilities/RegisterUtilities.h"

#include "engine/serialization/Schema.h"

void RegisterUtilities([[maybe_unused]] TypeRegistry& types) {}
