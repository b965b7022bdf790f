#pragma once

#include "cards/definitions/ConsumableCardDefinition.h"

class HandCriteria;

/// A consumable that raises the level of one poker hand.
class LevelUpHandDefinition final : public ConsumableCardDefinition {
public:
    int levelsToAdd = 1;
    Ref<class HandCriteria> HandCriteria;
    /// It is offered only once the hand has been played this often in the run.
    int MinimumPlayedCount = 0;

    static void Describe(Schema<LevelUpHandDefinition>& type);

    void Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) override;
};
