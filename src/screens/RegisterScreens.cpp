#include "screens/RegisterScreens.h"

#include "engine/serialization/Schema.h"
#include "screens/hud/RegisterHud.h"

void RegisterScreens(TypeRegistry& types) { RegisterHud(types); }
