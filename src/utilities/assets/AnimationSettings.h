/*
 * Pairs polymorphic bases for animation players, toggles and triggers with assets that each hold
 * one such object inline. One template declares and describes the field, and the final classes
 * only fix its kind.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "utilities/Utilkit.h"

// Holders for authored animation settings. They carry data only; a project supplies the kinds.
namespace Quorvel::Utilkit {

struct AnimationPlayerState {
    float timeSinceLastPlayStarted = 0;
    bool isPlaying = false;
};

class AnimationPlayer : public Polymorphic {
public:
    // Part of the player object itself, so all users of one asset's player share it.
    AnimationPlayerState state;
};

class AnimationToggle : public Polymorphic {};
class AnimationTrigger : public Polymorphic {};

template <class Kind>
class AnimationSettingsAsset : public Asset {
public:
    // Not marked as required, so readers must allow for none.
    Inline<Kind> Settings;

    static void Describe(Schema<AnimationSettingsAsset>& type) {
        type.Field("Settings", &AnimationSettingsAsset::Settings);
    }
};

class AnimationPlayerDataAsset final : public AnimationSettingsAsset<AnimationPlayer> {};
class AnimationToggleDataAsset final : public AnimationSettingsAsset<AnimationToggle> {};
class AnimationTriggerDataAsset final : public AnimationSettingsAsset<AnimationTrigger> {};

} // namespace Quorvel::Utilkit
