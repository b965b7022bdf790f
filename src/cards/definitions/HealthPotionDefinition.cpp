/*
 * Runs the base class's consumable step first, then adds the authored HealAmount to the run's
 * current health and stores the result through SetHealth.
 */
#include "cards/definitions/HealthPotionDefinition.h"

#include "run/GameManager.h"

void HealthPotionDefinition::Describe(Schema<HealthPotionDefinition>& type) {
    type.Base<ConsumableCardDefinition>();
    type.Field("HealAmount", &HealthPotionDefinition::HealAmount);
}

void HealthPotionDefinition::Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) {
    ConsumableCardDefinition::Consume(card, gameManager);
    gameManager->SetHealth(SaturatingAdd(gameManager->Health, HealAmount));
}
