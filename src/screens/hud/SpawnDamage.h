#pragma once

#include <string>

#include "engine/scene/Component.h"

class MatchManager;

/// Throws up a number over the fighter that was hit.
class SpawnDamage final : public Component {
public:
    static void Describe(Schema<SpawnDamage>& type);

    /// `target` is "Player" or "Enemy".
    Routine DisplayAttack(std::string target);
    void UpdatingPlayerAttack(std::string target) { StartRoutine(DisplayAttack(std::move(target))); }

private:
    Ref<class MatchManager> MatchManager;
    std::string textToReplace;
    Ref<Entity> templateDamage;
    Ref<Transform> spawnPosition;
    Ref<Transform> playerPosition;
};
