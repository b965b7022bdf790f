#pragma once

#include <vector>

#include "engine/serialization/Schema.h"

/// One ante of a run: how much its blinds ask for, and where they are fought.
struct AnteDefinition {
    double RequiredScore = 0;
    std::vector<Ref<Entity>> PossibleMatchBackgrounds;
    Ref<Entity> BlindSelectBackgroundTemplate;
    int BossKillDungeonPointsReward = 1;

    static void Describe(Schema<AnteDefinition>& type);
};
