/*
 * Adds one authored number to a consumable; its Consume extends the base class's step and does not
 * replace it.
 */
#pragma once

#include "cards/definitions/ConsumableCardDefinition.h"

/// A consumable that heals the player.
class HealthPotionDefinition final : public ConsumableCardDefinition {
public:
    int HealAmount = 0;

    static void Describe(Schema<HealthPotionDefinition>& type);

    void Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) override;
};
