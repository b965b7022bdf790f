/*
 * Registers the settings of a difficulty and scales health by its factor. The displayed numbers
 * are fields apart from the rules, and nothing here derives one from the other, so a change to a
 * rule has to be repeated in them by hand.
 */
#include "cards/definitions/DifficultyDefinition.h"

#include "cards/blinds/Blind.h"
#include "cards/definitions/EnhancementSettings.h"
#include "engine/graphics/Sprite.h"

void DifficultyDefinition::Describe(Schema<DifficultyDefinition>& type) {
    DescribeName(type);
    DescribeDescription(type);
    type.Field("Sprite", &DifficultyDefinition::Sprite);
    type.Field("jokerCountDisplayed", &DifficultyDefinition::jokerCountDisplayed);
    type.Field("attacksDisplayed", &DifficultyDefinition::attacksDisplayed);
    type.Field("deckSizeDisplayed", &DifficultyDefinition::deckSizeDisplayed);
    type.Field("discardsDisplayed", &DifficultyDefinition::discardsDisplayed);
    type.Field("consumabledDisplayed", &DifficultyDefinition::consumabledDisplayed);
    type.Field("HealthModifier", &DifficultyDefinition::HealthModifier);
    DescribeRules(type);
    type.Field("ShopEnhancementSettingsOverride", &DifficultyDefinition::ShopEnhancementSettingsOverride);
    type.Field("SmallBlindOverride", &DifficultyDefinition::SmallBlindOverride);
    type.Field("BigBlindOverride", &DifficultyDefinition::BigBlindOverride);
    type.Field("AnteScoreOverrides", &DifficultyDefinition::AnteScoreOverrides);
    type.Field("PlayingCardCostModifier", &DifficultyDefinition::PlayingCardCostModifier);
    type.Field("JokerShopCostModifier", &DifficultyDefinition::JokerShopCostModifier);
    type.Field("ConsumableShopCostModifier", &DifficultyDefinition::ConsumableShopCostModifier);
    type.Field("BoosterShopCostModifier", &DifficultyDefinition::BoosterShopCostModifier);
}

int DifficultyDefinition::ModifyHealth(int inputHealth) const {
    // Rounds down, then lifts the result to 1 so that a small factor cannot leave a fighter
    // without health. A factor of 0.5 turns 25 into 12, and 0.25 turns 3 into 0.75, then 0, then
    // 1.
    return std::max(1, FloorToInt(HealthModifier * static_cast<float>(inputHealth)));
}
