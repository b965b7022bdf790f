/*
 * Carries out the abilities gained by skipping a blind: giving cards, changing the next match, and
 * stocking or repricing the shop. Each hook returns whether the ability is used up, so false means
 * it did not do its whole job. The two abilities that draw jokers share one pattern: they filter
 * the run's available jokers by rarity, then withdraw each one drawn so that it cannot come up
 * twice. The shop abilities work by putting modifiers on cards.
 */
#include "cards/blinds/SkipAbilities.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "screens/shop/ShopUI.h"
#include "utilities/Extensions.h"

namespace {

// Filters its own list of the available jokers, so an empty list of rarities leaves no candidates.
GameManager::WeightedCards AvailableJokers(GameManager& run, const std::vector<int>& rarities) {
    GameManager::WeightedCards jokers = run.GetAvailableJokers();
    std::erase_if(jokers, [&](const auto& entry) { return std::ranges::count(rarities, entry.element->Rarity) == 0; });
    return jokers;
}

// Takes out all entries for the definition, not just the first.
void Withdraw(GameManager::WeightedCards& candidates, const Ref<CardDefinition>& taken) {
    std::erase_if(candidates, [&](const auto& entry) { return entry.element == taken; });
}

// Whole numbers pass through float to be modified and are turned back into an int at the end.
int Modified(const BaseAndMultiplier& modifier, int value) {
    return ToInt(modifier.ModifyBase(static_cast<float>(value)));
}

} // namespace

void AddRandomJoker::Describe(Schema<AddRandomJoker>& type) {
    type.Base<Ability>();
    type.Field("possibleRarities", &AddRandomJoker::possibleRarities);
    type.Field("numberToAdd", &AddRandomJoker::numberToAdd);
}

// Asked for 3 jokers with 2 free slots, it gives 2 and still returns true. Running out of
// candidates returns false instead, and the jokers given before that stay.
bool AddRandomJoker::OnAbilityAdded(const Ref<GameManager>& gameManager, const Ref<Ability>&) const {
    GameManager::WeightedCards candidates = AvailableJokers(*gameManager, possibleRarities);
    for (int i = 0; i < numberToAdd; ++i) {
        // Asked again before each draw, because a joker just added may have taken the last slot.
        if (gameManager->JokerSlotsAvailable() <= 0) {
            Log::Info("Jokers full");
            break;
        }
        const Ref<CardDefinition> joker = Extensions::RandomElement(candidates).element;
        if (!joker) {
            Log::Error("No jokers available to add");
            return false;
        }
        Withdraw(candidates, joker);
        gameManager->CreateAndAddJokerOrCard(joker, false);
    }
    return true;
}

void GiveCardAbility::Describe(Schema<GiveCardAbility>& type) {
    type.Base<Ability>();
    // Required because the hook hands the definition on without checking it.
    type.Field("cardDefinition", &GiveCardAbility::cardDefinition).Required();
    type.Field("IgnoreUseOnBuy", &GiveCardAbility::IgnoreUseOnBuy);
}

bool GiveCardAbility::OnAbilityAdded(const Ref<GameManager>& gameManager, const Ref<Ability>&) const {
    // Unlike AddRandomJoker, this does not look for a free joker slot first.
    gameManager->CreateAndAddJokerOrCard(cardDefinition, IgnoreUseOnBuy);
    return true;
}

void ModifyNextMatchAbility::Describe(Schema<ModifyNextMatchAbility>& type) {
    type.Base<Ability>();
    type.Field("PlaysLeftModifier", &ModifyNextMatchAbility::PlaysLeftModifier);
    type.Field("DiscardsLeftModifier", &ModifyNextMatchAbility::DiscardsLeftModifier);
    type.Field("HandSizeModifier", &ModifyNextMatchAbility::HandSizeModifier);
    type.Field("MaxSelectedCardsModifier", &ModifyNextMatchAbility::MaxSelectedCardsModifier);
    type.Field("RequiredScoreModifier", &ModifyNextMatchAbility::RequiredScoreModifier);
}

// Starts from the values the match has now, so several such abilities build on one another's
// results.
bool ModifyNextMatchAbility::AfterMatchGenerated(const Ref<MatchManager>& matchManager) const {
    MatchManager& match = *matchManager;
    match.SetPlaysLeft(Modified(PlaysLeftModifier, match.PlaysLeft()));
    match.SetDiscardsLeft(Modified(DiscardsLeftModifier, match.DiscardsLeft()));
    match.HandSize = Modified(HandSizeModifier, match.HandSize);
    match.maxSelectedCards = Modified(MaxSelectedCardsModifier, match.maxSelectedCards);
    // Current and maximum health are set together, so the enemy still starts at full health. The
    // result is rounded down, 451.5 becoming 451, and held at the largest finite double.
    match.enemyCurrentHealth = match.enemyMaxHealth = std::min(
        std::floor(RequiredScoreModifier.ModifyBase(match.enemyMaxHealth)), std::numeric_limits<double>::max());
    return true;
}

void AddToJokerShopAbility::Describe(Schema<AddToJokerShopAbility>& type) {
    type.Base<Ability>();
    type.Field("possibleRarities", &AddToJokerShopAbility::possibleRarities);
    type.Field("Modifiers", &AddToJokerShopAbility::Modifiers);
    type.Field("numberToAdd", &AddToJokerShopAbility::numberToAdd);
}

bool AddToJokerShopAbility::BeforeShopContentsGenerated(const Ref<GameManager>& gameManager,
                                                        const Ref<ShopUI>& shopUI) const {
    GameManager::WeightedCards candidates = AvailableJokers(*gameManager, possibleRarities);
    // Jokers already on offer are ruled out first, so the shop does not show the same one twice.
    for (const Ref<Card>& offer : *shopUI->cardsForSaleHolder) Withdraw(candidates, offer->CardDefinition());
    for (int i = 0; i < numberToAdd; ++i) {
        const Ref<CardDefinition> joker = Extensions::ChooseRandomWeighted(candidates);
        // Cards added in earlier rounds stay in the shop although the ability reports that it is
        // not used up.
        if (!joker) {
            Log::Error("No jokers available to add to shop");
            return false;
        }
        Withdraw(candidates, joker);
        const Ref<Card> card = gameManager->CreateCardForDefinition(joker, true);
        // Put on before the card joins the row, so the holder receives it complete. The cards made
        // here share the same modifier objects.
        for (const Ref<CardModifier>& modifier : Modifiers) card->AddModifier(modifier);
        shopUI->cardsForSaleHolder->AddCard(card);
    }
    return true;
}

void ModifyShopCostAbility::Describe(Schema<ModifyShopCostAbility>& type) {
    type.Base<Ability>();
    type.Field("CostModifier", &ModifyShopCostAbility::CostModifier).Required();
}

bool ModifyShopCostAbility::AfterShopContentsGenerated(const Ref<GameManager>&, const Ref<ShopUI>& shopUI) const {
    // Stays false when no row holds a card, which keeps the ability for a later shop.
    bool markedAny = false;
    for (const Ref<ShopCardHolder>& row : shopUI->AllCardHolders())
        for (const Ref<Card>& offer : *row) {
            // The price itself is not touched here: Card::GetBuyCost picks up the modifier's
            // markup when the cost is asked for. All offers share this one modifier object.
            offer->AddModifier(CostModifier);
            markedAny = true;
        }
    return markedAny;
}
