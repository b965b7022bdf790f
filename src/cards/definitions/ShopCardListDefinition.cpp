/*
 * Binds the five card pools to their serialized names. None is marked as required, unlike the hand
 * of a `LevelUpHandDefinition`.
 */
#include "cards/definitions/ShopCardListDefinition.h"

#include "cards/definitions/CardDefinitionList.h"

void ShopCardListDefinition::Describe(Schema<ShopCardListDefinition>& type) {
    type.Field("PlayingCards", &ShopCardListDefinition::PlayingCards);
    type.Field("Jokers", &ShopCardListDefinition::Jokers);
    type.Field("BoosterPacks", &ShopCardListDefinition::BoosterPacks);
    type.Field("Consumables", &ShopCardListDefinition::Consumables);
    type.Field("Blessings", &ShopCardListDefinition::Blessings);
}
