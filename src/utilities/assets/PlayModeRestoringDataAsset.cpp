/*
 * Lets an asset write itself as JSON into one of its own strings, and offers this and the restore
 * switch as schema operations.
 */
#include "utilities/assets/PlayModeRestoringDataAsset.h"

#include "engine/serialization/Json.h"

namespace Quorvel::Utilkit {

void PlayModeRestoringDataAsset::Describe(Schema<PlayModeRestoringDataAsset>& type) {
    type.Field("serialized", &PlayModeRestoringDataAsset::serialized);
    type.Field("restoreOnExitPlayMode", &PlayModeRestoringDataAsset::restoreOnExitPlayMode);
    type.Operation("Set Restoration Point", &PlayModeRestoringDataAsset::SetRestorationPoint);
    type.Operation("Restore Off", &PlayModeRestoringDataAsset::RestoreOff);
    type.Operation("Restore On", &PlayModeRestoringDataAsset::RestoreOn);
}

// Overwrites the earlier snapshot, so there is only one point to go back to.
void PlayModeRestoringDataAsset::SetRestorationPoint() {
    // Or each snapshot would hold all the earlier ones.
    serialized.clear();
    const AnyValue self = AnyValue::Of(this);
    serialized = Json::Write(*self.type, self.data);
}

} // namespace Quorvel::Utilkit
