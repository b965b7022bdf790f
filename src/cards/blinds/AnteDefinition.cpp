/*
 * Describes one ante to the schema, tying each field name to its member; the struct has no base to
 * describe first.
 */
#include "cards/blinds/AnteDefinition.h"

#include "engine/scene/Entity.h"

void AnteDefinition::Describe(Schema<AnteDefinition>& type) {
    type.Field("RequiredScore", &AnteDefinition::RequiredScore);
    type.Field("PossibleMatchBackgrounds", &AnteDefinition::PossibleMatchBackgrounds);
    type.Field("BlindSelectBackgroundTemplate", &AnteDefinition::BlindSelectBackgroundTemplate);
    type.Field("BossKillDungeonPointsReward", &AnteDefinition::BossKillDungeonPointsReward);
}
