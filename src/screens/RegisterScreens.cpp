#include "screens/RegisterScreens.h"

#include "engine/serialization/Schema.h"

void RegisterScreens([[maybe_unused]] TypeRegistry& types) {}
