#pragma once

#include <vector>

#include "cards/blinds/Ability.h"
#include "utilities/BaseAndMultiplier.h"

class CardDefinition;
class CardModifier;
class ShopOnlyModifier;

/// Gives random jokers of certain rarities, as far as there is room for them.
class AddRandomJoker final : public Ability, public IOnAbiltyAdded {
public:
    std::vector<int> possibleRarities{0};
    int numberToAdd = 1;

    static void Describe(Schema<AddRandomJoker>& type);
    bool OnAbilityAdded(const Ref<GameManager>& gameManager, const Ref<Ability>& ability) const override;
};

/// Gives one particular card.
class GiveCardAbility final : public Ability, public IOnAbiltyAdded {
public:
    Ref<CardDefinition> cardDefinition;
    bool IgnoreUseOnBuy = false;

    static void Describe(Schema<GiveCardAbility>& type);
    bool OnAbilityAdded(const Ref<GameManager>& gameManager, const Ref<Ability>& ability) const override;
};

/// Changes the numbers of the next match.
class ModifyNextMatchAbility final : public Ability, public IAfterMatchGenerated {
public:
    BaseAndMultiplier PlaysLeftModifier;
    BaseAndMultiplier DiscardsLeftModifier;
    BaseAndMultiplier HandSizeModifier;
    BaseAndMultiplier MaxSelectedCardsModifier;
    BaseAndMultiplier RequiredScoreModifier;

    static void Describe(Schema<ModifyNextMatchAbility>& type);
    bool AfterMatchGenerated(const Ref<MatchManager>& matchManager) const override;
};

/// Puts jokers of certain rarities, with modifiers on them, into the next shop.
class AddToJokerShopAbility final : public Ability, public IBeforeShopContentsGenerated {
public:
    std::vector<int> possibleRarities{0};
    std::vector<Ref<CardModifier>> Modifiers;
    int numberToAdd = 1;

    static void Describe(Schema<AddToJokerShopAbility>& type);
    bool BeforeShopContentsGenerated(const Ref<GameManager>& gameManager, const Ref<ShopUI>& shopUI) const override;
};

/// Changes the price of everything in the next shop that has anything for sale.
class ModifyShopCostAbility final : public Ability, public IAfterShopContentsGenerated {
public:
    Ref<ShopOnlyModifier> CostModifier;

    static void Describe(Schema<ModifyShopCostAbility>& type);
    bool AfterShopContentsGenerated(const Ref<GameManager>& gameManager, const Ref<ShopUI>& shopUI) const override;
};
