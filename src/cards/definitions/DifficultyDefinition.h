#pragma once

#include <vector>

#include "cards/definitions/AuthoredText.h"
#include "cards/definitions/RuleSet.h"
#include "engine/assets/Asset.h"
#include "utilities/WeightedList.h"

class Blind;
class EnhancementSettings;
class Sprite;

/// One step of difficulty for a deck: rules, prices and enemies that differ from the usual ones.
class DifficultyDefinition final : public Asset, public AuthoredName, public AuthoredDescription, public RuleSet {
public:
    Ref<class Sprite> Sprite;
    // For the difficulty screen only. A negative one shows the deck's or the game's own value.
    int jokerCountDisplayed = -1;
    int attacksDisplayed = -1;
    int deckSizeDisplayed = -1;
    int discardsDisplayed = -1;
    int consumabledDisplayed = -1;

    float HealthModifier = 1;
    Ref<EnhancementSettings> ShopEnhancementSettingsOverride;
    WeightedList<Ref<Blind>> SmallBlindOverride;
    WeightedList<Ref<Blind>> BigBlindOverride;
    std::vector<float> AnteScoreOverrides;
    BaseAndMultiplier PlayingCardCostModifier;
    BaseAndMultiplier JokerShopCostModifier;
    BaseAndMultiplier ConsumableShopCostModifier;
    BaseAndMultiplier BoosterShopCostModifier;

    static void Describe(Schema<DifficultyDefinition>& type);

    /// At least 1.
    int ModifyHealth(int inputHealth) const;
};
