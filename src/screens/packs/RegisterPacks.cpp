/*
 * Registers the pack screen's component type.
 */
#include "screens/packs/RegisterPacks.h"

#include "screens/packs/BoosterPackUI.h"

void RegisterPacks(TypeRegistry& types) { types.Add<BoosterPackUI>(); }
