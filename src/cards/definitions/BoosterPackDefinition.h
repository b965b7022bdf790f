#pragma once

#include "cards/definitions/CardDefinition.h"
#include "utilities/WeightedList.h"

class CardDefinitionList;
class EnhancementSettings;

/// A pack that shows a few cards, of which the player keeps some.
class BoosterPackDefinition final : public CardDefinition, public AuthoredDescription {
public:
    int maxSelectedCards = 1;
    int numberOfCardsToShow = 3;
    WeightedList<Ref<CardDefinition>> possibleCards;
    /// The cards of these lists join `possibleCards` on loading, so that a new card needs no line in each pack.
    std::vector<Ref<CardDefinitionList>> possibleCardLists;
    Ref<class EnhancementSettings> EnhancementSettings;
    /// Picked consumables go to their row even when they would be used on buying.
    bool IgnoreUseOnBuy = false;

    static void Describe(Schema<BoosterPackDefinition>& type);

    void OnLoaded() override;
};
