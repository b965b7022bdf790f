#include "presentation/RegisterPresentation.h"

#include "engine/serialization/Schema.h"
#include "presentation/mobile/RegisterMobile.h"

void RegisterPresentation(TypeRegistry& types) { RegisterMobile(types); }
