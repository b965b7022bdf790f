/*
 * Applies the consumable step of the base class and then asks the run to level up the authored
 * hand.
 */
#include "cards/definitions/LevelUpHandDefinition.h"

#include "cards/hands/HandCriteria.h"
#include "run/GameManager.h"

void LevelUpHandDefinition::Describe(Schema<LevelUpHandDefinition>& type) {
    type.Base<ConsumableCardDefinition>();
    type.Field("levelsToAdd", &LevelUpHandDefinition::levelsToAdd);
    // Required, because Consume passes this hand on without testing whether it is set.
    type.Field("HandCriteria", &LevelUpHandDefinition::HandCriteria).Required();
    type.Field("MinimumPlayedCount", &LevelUpHandDefinition::MinimumPlayedCount);
}

void LevelUpHandDefinition::Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) {
    ConsumableCardDefinition::Consume(card, gameManager);
    gameManager->LevelUpHand(HandCriteria, levelsToAdd);
}
