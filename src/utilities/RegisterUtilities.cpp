/*
 * Adds types to the registry it is given, some directly and some by passing the same registry on
 * to the functions for event channels and formatters.
 */
#include "utilities/RegisterUtilities.h"

#include "utilities/BuildInfoLabel.h"
#include "utilities/ObjectLookupTable.h"
#include "utilities/ValueModification.h"
#include "utilities/assets/AnimationSettings.h"
#include "utilities/assets/DataAssetList.h"
#include "utilities/events/GlobalEvent.h"
#include "utilities/formatters/RegisterFormatters.h"

void RegisterUtilities(TypeRegistry& types) {
    types.Add<ObjectLookupTable>();
    types.Add<AddInt, SubtractInt, SetInt, MultiplyFloat>();
    // A template is registered per instantiation, so `DataAssetList` of another item needs its own
    // entry.
    types.Add<DataAssetListItem, DataAssetList<DataAssetListItem>>();
    types.Add<AnimationPlayerDataAsset, AnimationToggleDataAsset, AnimationTriggerDataAsset>();
    RegisterEventChannels(types);
    types.Add<BuildInfoLabel>();
    RegisterFormatters(types);
}
