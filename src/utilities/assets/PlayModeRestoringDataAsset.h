#pragma once

#include "engine/assets/Asset.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

/// An authoring aid: an asset that can take a snapshot of itself while the game runs, for a tool to restore.
class PlayModeRestoringDataAsset : public Asset {
public:
    std::string serialized;
    bool restoreOnExitPlayMode = true;

    static void Describe(Schema<PlayModeRestoringDataAsset>& type);

    void SetRestorationPoint();
    void RestoreOff() { restoreOnExitPlayMode = false; }
    void RestoreOn() { restoreOnExitPlayMode = true; }

protected:
    PlayModeRestoringDataAsset() = default;
};

} // namespace Quorvel::Utilkit
