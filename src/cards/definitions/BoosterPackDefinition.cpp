/*
 * Registers a pack's fields and, on loading, merges the referenced card lists into the pack's own
 * weighted pool.
 */
#include "cards/definitions/BoosterPackDefinition.h"

#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/EnhancementSettings.h"

void BoosterPackDefinition::Describe(Schema<BoosterPackDefinition>& type) {
    type.Base<CardDefinition>();
    DescribeDescription(type);
    type.Field("maxSelectedCards", &BoosterPackDefinition::maxSelectedCards);
    type.Field("numberOfCardsToShow", &BoosterPackDefinition::numberOfCardsToShow);
    type.Field("possibleCards", &BoosterPackDefinition::possibleCards);
    type.Field("possibleCardLists", &BoosterPackDefinition::possibleCardLists);
    type.Field("EnhancementSettings", &BoosterPackDefinition::EnhancementSettings);
    type.Field("IgnoreUseOnBuy", &BoosterPackDefinition::IgnoreUseOnBuy);
}

void BoosterPackDefinition::OnLoaded() {
    CardDefinition::OnLoaded();
    // Entries are appended with their weights and not merged, so a card that is in the pack and in
    // a list gets two entries.
    for (const Ref<CardDefinitionList>& list : possibleCardLists)
        if (list) std::ranges::copy(list->Cards.Elements, std::back_inserter(possibleCards.Elements));
    // Comes after the copying, so that the list is processed with the added entries in it.
    possibleCards.OnAfterDeserialize();
}
