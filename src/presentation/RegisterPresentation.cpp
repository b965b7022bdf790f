#include "presentation/RegisterPresentation.h"

#include "engine/serialization/Schema.h"

void RegisterPresentation([[maybe_unused]] TypeRegistry& types) {}
