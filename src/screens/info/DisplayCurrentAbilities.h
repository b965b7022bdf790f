#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AbilityDisplay;
class GameManager;

/// Keeps an icon for each skip ability that is waiting to act. Spare icons are hidden and used again.
class DisplayCurrentAbilities final : public Component {
public:
    static void Describe(Schema<DisplayCurrentAbilities>& type);

private:
    void OnCreated() override;
    void Tick() override;

    Ref<GameManager> gameManager;
    Ref<AbilityDisplay> abilityDisplayTemplate;
    Ref<Transform> abilityDisplayParent;
    /// Shown while there is no ability.
    Ref<Entity> emptyNote;
    std::vector<Ref<AbilityDisplay>> abilityDisplays;
};
