#include "presentation/RegisterPresentation.h"

#include "engine/serialization/Schema.h"
#include "presentation/mobile/RegisterMobile.h"
#include "presentation/widgets/RegisterWidgets.h"

void RegisterPresentation(TypeRegistry& types) {
    RegisterMobile(types);
    RegisterWidgets(types);
}
