// What the shop offers.

#include "screens/shop/ShopUI.h"

#include "cards/Card.h"
#include "cards/blinds/Ability.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/ui/Button.h"
#include "run/GameManager.h"
#include "utilities/Extensions.h"

namespace {

// Compares definitions and not cards, so a different card made from the same definition counts as
// a match.
bool Holds(const HorizontalCardHolder& row, const Ref<CardDefinition>& definition) {
    return std::ranges::any_of(row, [&](const Ref<Card>& card) { return card->CardDefinition() == definition; });
}

} // namespace

// Abilities get a turn before and after the stocking. What the first ones put into the pack or
// consumable row counts towards its size, because StockRow only tops up. The redraw comes last, so
// that it includes whatever the second ones changed.
void ShopUI::GenerateShopItems() {
    ClearShopItems();
    gameManager->UseAbilities<IBeforeShopContentsGenerated>(
        [&](const auto& ability) { return ability.BeforeShopContentsGenerated(gameManager, this); });

    StockCardRow();
    StockRow(*boosterPacksHolder, BoosterPackCount, *gameManager->AllCards->BoosterPacks,
             "No booster pack definitions available to choose from");
    StockRow(*consumablesSaleHolder, ConsumableCount, *gameManager->AllCards->Consumables,
             "No consumable definitions available to choose from");
    // Blessings are stocked once per ante. The marker starts at -1, so ante 0 qualifies; after
    // stocking at ante 2, a reroll compares 2 with 2 and leaves them alone.
    if (LastGeneratedBlessingAnte < gameManager->Ante) StockBlessings();

    gameManager->UseAbilities<IAfterShopContentsGenerated>(
        [&](const auto& ability) { return ability.AfterShopContentsGenerated(gameManager, this); });
    RefreshUI();
}

void ShopUI::ClearShopItems() {
    cardsForSaleHolder->ClearCards(true);
    boosterPacksHolder->ClearCards(true);
    consumablesSaleHolder->ClearCards(true);
}

// Does not check the price itself: it relies on RefreshUI having disabled the button when money is
// short.
void ShopUI::Reroll() {
    Log::Info("Re-rolling");
    gameManager->Stats().IncrementStat(RunIntStats::ShopRerolls);
    // Paid before the counter goes up and before new cards appear. With a base of 4 the first
    // reroll thus costs 4 and the second 5, and the new offers are judged against the money that
    // is left.
    gameManager->SetMoney(SaturatingSubtract(gameManager->Money(), GetRerollCost()));
    ++rerollCount;
    GenerateShopItems();
}

void ShopUI::StockCardRow() {
    CardDefinitionList::Elements candidates;
    if (includeAllJokers) candidates = gameManager->GetAvailableJokers();
    if (includeAllPlayingCards)
        std::ranges::copy(gameManager->AllCards->PlayingCards->GetAllowedDefinitions<CardDefinition>(gameManager),
                          std::back_inserter(candidates));
    // Shuffling once and walking the list considers each candidate a single time, so the loop ends
    // even when there are too few to fill the row.
    Extensions::Shuffle(candidates);

    for (const auto& candidate : candidates) {
        // A joker already in the row, perhaps placed there by an ability, is passed over. Playing
        // cards may repeat.
        if (candidate.element.Is<JokerDefinition>() && Holds(*cardsForSaleHolder, candidate.element)) continue;
        OfferCard(candidate.element);
        if (cardsForSaleHolder->Count() >= ShopCardCount) break;
    }
}

void ShopUI::OfferCard(const Ref<CardDefinition>& definition) {
    const Ref<Card> card = gameManager->CreateCardForDefinition(definition);
    // A difficulty's override replaces the shop's own settings, but only where the shop has some:
    // without them the card is left unmodified. The change is made before the card joins the row.
    if (EnhancementSettings) {
        const Ref<DifficultyDefinition> difficulty = gameManager->Difficulty();
        const bool overridden = difficulty && difficulty->ShopEnhancementSettingsOverride;
        (overridden ? difficulty->ShopEnhancementSettingsOverride : EnhancementSettings)->ModifyCard(card);
    }
    cardsForSaleHolder->AddCard(card);

    if (!card->BuyButton) return;
    if (const Ref<Button> button = card->BuyButton->GetComponentInChildren<Button>(true)) {
        button->OnClick.Clear();
        button->SetInteractable(CanBuy(card));
    }
}

// Tops the row up to the count, so cards already in it are kept. The same definition may be picked
// more than once.
void ShopUI::StockRow(ShopCardHolder& row, int count, const CardDefinitionList& pool, std::string_view whenEmpty) {
    while (row.Count() < count) {
        const Ref<CardDefinition> pick = pool.GetRandomAllowedElementWeighted<CardDefinition>(gameManager);
        // Without this return an empty pool would keep the loop running forever, as the count
        // would never grow.
        if (!pick) return Log::Warning(whenEmpty);
        row.AddCard(gameManager->CreateCardForDefinition(pick));
    }
}

void ShopUI::StockBlessings() {
    Log::Info("Generating new blessings");
    // Noted before the picking, so an ante whose pick fails is not tried again at the next reroll.
    LastGeneratedBlessingAnte = gameManager->Ante;
    blessingHolder->ClearCards(true);
    while (blessingHolder->Count() < BlessingCount) {
        const Ref<CardDefinition> pick = Extensions::ChooseRandomWeighted(gameManager->GetAvailableBlessings());
        // A pick that is not a blessing ends the stocking; the row keeps those added so far.
        if (!pick.Is<BlessingDefinition>()) return Log::Error("Failed to generate blessing: {0}", pick);
        const Ref<Card> card = gameManager->CreateCardForDefinition(pick);
        Log::Info("Generated blessing: {0}", card);
        blessingHolder->AddCard(card);
    }
}
