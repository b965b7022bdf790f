#include "cards/RegisterCards.h"

#include "engine/serialization/Schema.h"

void RegisterCards([[maybe_unused]] TypeRegistry& types) {}
