#include "utilities/RegisterUtilities.h"

#include "utilities/ObjectLookupTable.h"
#include "utilities/ValueModification.h"
#include "utilities/formatters/RegisterFormatters.h"

void RegisterUtilities(TypeRegistry& types) {
    types.Add<ObjectLookupTable>();
    types.Add<AddInt, SubtractInt, SetInt, MultiplyFloat>();
    RegisterFormatters(types);
}
