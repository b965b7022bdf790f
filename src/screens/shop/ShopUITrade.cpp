// The shop's prices, and buying and selling.

#include "screens/shop/ShopUI.h"

#include "cards/Card.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/widgets/WarningManager.h"
#include "run/GameManager.h"

namespace {

using Obstacle = ShopUI::Basket::Obstacle;

// The first match wins, and a definition of no listed kind is priced as a playing card. The result
// refers into the difficulty, which must outlive its use.
const BaseAndMultiplier& CostModifierFor(const Ref<CardDefinition>& definition,
                                         const DifficultyDefinition& difficulty) {
    if (definition.Is<JokerDefinition>()) return difficulty.JokerShopCostModifier;
    if (definition.Is<BoosterPackDefinition>()) return difficulty.BoosterShopCostModifier;
    if (definition.Is<ConsumableCardDefinition>()) return difficulty.ConsumableShopCostModifier;
    return difficulty.PlayingCardCostModifier;
}

// A consumable that is used as it is bought needs no slot, unless ignoreUseOnBuy asks for it to be
// counted all the same.
bool TakesConsumableSlot(const Ref<CardDefinition>& definition, bool ignoreUseOnBuy) {
    const auto consumable = definition.As<ConsumableCardDefinition>();
    return consumable && (ignoreUseOnBuy || !consumable->UseOnBuy());
}

// Each purchase raises the general count and at most one count by kind; a card of no listed kind
// raises only the first.
void RecordPurchase(RunStats& stats, const Ref<CardDefinition>& definition) {
    stats.IncrementStat(RunIntStats::CardsPurchased);
    if (definition.Is<JokerDefinition>()) stats.IncrementStat(RunIntStats::JokersPurchased);
    else if (definition.Is<BoosterPackDefinition>()) stats.IncrementStat(RunIntStats::BoosterPacksPurchased);
    else if (definition.Is<ConsumableCardDefinition>()) stats.IncrementStat(RunIntStats::ConsumablesPurchased);
    else if (definition.Is<BlessingDefinition>()) stats.IncrementStat(RunIntStats::BlessingsPurchased);
}

void RecordSale(RunStats& stats, const Ref<CardDefinition>& definition) {
    stats.IncrementStat(RunIntStats::CardsSold);
    if (definition.Is<JokerDefinition>()) stats.IncrementStat(RunIntStats::JokersSold);
    else if (definition.Is<ConsumableCardDefinition>()) stats.IncrementStat(RunIntStats::ConsumablesSold);
}

void RemoveShopOnlyModifiers(Card& card) {
    const auto modifiers = card.CardModifiers();
    // The list was taken before the first removal, and it is walked from its end.
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
        if (modifier->Is<ShopOnlyModifier>()) card.RemoveModifier(*modifier);
}

bool CanBeSold(const Ref<Card>& card) { return card && !card->CannotBeSold && !card->IsDestroying(); }

} // namespace

// The difficulty adds its base before it multiplies, and the shop's own multiplier comes last. A
// price of 5 with a base of 1, a multiplier of 1.5 and a shop multiplier of 2 becomes (1 + 5) *
// 1.5 * 2 = 18.
int ShopUI::GetBuyCost(const Ref<Card>& card) const {
    float cost = static_cast<float>(card->GetBuyCost());
    if (const Ref<DifficultyDefinition> difficulty = gameManager->Difficulty())
        cost = CostModifierFor(card->CardDefinition(), *difficulty).ModifyBase(cost);
    cost *= costMultiplier;
    // Infinity has no int value, so it is caught before rounding and priced at 1. That is also the
    // lowest price, whatever the discounts.
    return std::isinf(cost) ? 1 : std::max(1, RoundToInt(cost));
}

// Half the present buying price, so difficulty and shop multiplier count here too. The division
// drops the fraction: 7 gives 3, and 1 gives 0, which is raised to 1.
int ShopUI::GetSellCost(const Ref<Card>& card) const { return std::max(1, GetBuyCost(card) / 2); }

void ShopUI::SetCostMultiplier(float multiplier) {
    // The exchange hands back the old multiplier, so setting the same value again causes no
    // refresh.
    if (std::exchange(costMultiplier, multiplier) != multiplier) RefreshUI();
}

bool ShopUI::CanBuy(const Ref<Card>& card) const { return static_cast<bool>(CheckCostAndSlots({card}, false)); }

// Adds up all the cards before it judges them, so the basket holds the full cost and the remaining
// slots even when it is refused. Only one obstacle is reported: money first, then joker slots,
// then consumable slots.
ShopUI::Basket ShopUI::CheckCostAndSlots(const CardList& cards, bool ignoreCost, bool ignoreUseOnBuy) const {
    Basket basket{gameManager->JokerHolder->FreeSlots(), gameManager->ConsumableCardHolder->FreeSlots()};
    // These flags keep a row that is already over its limit from refusing a basket that puts
    // nothing into it.
    bool hasJoker = false;
    bool hasConsumable = false;
    for (const Ref<Card>& card : cards) {
        basket.TotalCost = SaturatingAdd(basket.TotalCost, GetBuyCost(card));
        // A card fills one slot and gives back what it adds to the limit. With one slot free, two
        // plain jokers leave -1 and are refused; if one of them adds a slot, 0 remain and both
        // fit.
        const int slotChange = card->GetCardLimitModification() - 1;
        if (card->CardDefinition().Is<JokerDefinition>()) {
            hasJoker = true;
            basket.RemainingJokerSlots = SaturatingAdd(basket.RemainingJokerSlots, slotChange);
        } else if (TakesConsumableSlot(card->CardDefinition(), ignoreUseOnBuy)) {
            hasConsumable = true;
            basket.RemainingConsumableSlots = SaturatingAdd(basket.RemainingConsumableSlots, slotChange);
        }
    }

    // An empty basket is not refused for money, even when the effective money is below zero.
    if (!ignoreCost && !cards.empty() && gameManager->EffectiveMoney() < basket.TotalCost)
        basket.Refusal = Obstacle::Money;
    else if (hasJoker && basket.RemainingJokerSlots < 0) basket.Refusal = Obstacle::JokerSlots;
    else if (hasConsumable && basket.RemainingConsumableSlots < 0) basket.Refusal = Obstacle::ConsumableSlots;
    return basket;
}

std::string ShopUI::ExplainRefusal(const Basket& basket) const {
    switch (basket.Refusal) {
    case Obstacle::Money:
        // The text is given the shortfall, not the price: a cost of 12 against 9 gives 3.
        return notEnoughMoneyText.Text(SaturatingSubtract(basket.TotalCost, gameManager->EffectiveMoney()));
    case Obstacle::JokerSlots: return jokersFullText.Text();
    case Obstacle::ConsumableSlots: return consumablesFullText.Text();
    case Obstacle::None: break;
    }
    return {};
}

bool ShopUI::IsOnOffer(const Ref<Card>& card) const {
    return card && !card->IsDestroying() && card->CurrentHolder().Is<ShopCardHolder>();
}

// A pack is bought through its own button, which tears it open first.
void ShopUI::OnBuyPressed() {
    const CardList selected = SelectedOffers();
    // A pack selected together with other cards is bought with them through BuySelectedCards.
    const bool isOnePack = selected.size() == 1 && selected[0]->CurrentHolder() == boosterPacksHolder;
    if (isOnePack && selected[0]->Movement->BuyButton) selected[0]->Movement->BuyButton->OnClick.Invoke();
    else BuySelectedCards();
}

// The price is taken only when the tear has played, and until then nothing else in the shop may spend it.
void ShopUI::WatchPack(Ref<Card> pack) {
    if (!pack->Movement->BuyButton) return;
    pack->Movement->BuyButton->OnClick.Add(this, [this, pack] {
        // BuyCard compares its card with this one to know when the buttons may come back.
        tearingPack = pack;
        pack->Movement->Deselect();
        EnableButtons(false);
    });
}

void ShopUI::BuySelectedCards() {
    // Every card is checked anew against the money and slots left by those before it, so a later
    // one can be refused after earlier ones were bought.
    for (const Ref<Card>& card : SelectedOffers()) DoBuyCard(card);
    RefreshUI();
}

void ShopUI::BuyCard(Ref<Card> card) {
    DoBuyCard(card);
    if (card != tearingPack) return RefreshUI();

    // Reached whether or not the purchase went through, so a refused pack does not leave the
    // buttons disabled.
    tearingPack = nullptr;
    EnableButtons(true);
}

void ShopUI::DoBuyCard(Ref<Card> card) {
    if (!IsOnOffer(card)) return;
    const Basket basket = CheckCostAndSlots({card}, false);
    if (basket.Refusal == Obstacle::Money)
        Log::Error("Not enough money to buy {0}. Cost: {1}, Money: {2}", card->CardDefinition()->ObjectName(),
                   basket.TotalCost, gameManager->EffectiveMoney());
    // Covers every refusal, not only the money logged above. Nothing has been charged or recorded
    // yet, so returning here needs no undoing.
    if (!basket) {
        if (warningManager && warningManager->IsActiveAndEnabled()) warningManager->Message(ExplainRefusal(basket));
        return;
    }

    Log::Info("Buying card: {0}", card);
    RecordPurchase(gameManager->Stats(), card->CardDefinition());
    // Affordability was judged by EffectiveMoney, but the cost comes off Money. It is the total
    // from the check, not a price worked out again.
    gameManager->SetMoney(SaturatingSubtract(gameManager->Money(), basket.TotalCost));
    if (buySound) buySound->Play();
    // Done after the price is settled and before the card leaves for its new holder, so these
    // modifiers do not follow it out of the shop.
    RemoveShopOnlyModifiers(*card);
    card->AquireToCorrectHolder(false, true);
}

// The jokers from the last to the first, then the spells. The label counts the spells' value too, and a spell shown
// in the panel beside a Sell button that would not sell it read as a button that did nothing.
CardList ShopUI::SelectedCardsToSell() const {
    CardList cards;
    for (const Ref<HorizontalCardHolder>& row : OwnedRows()) {
        CardList selected = row->GetSelectedCards();
        // Unsellable cards are dropped here, and SellCard applies the same test again for callers
        // that bring a card of their own.
        std::erase_if(selected, std::not_fn(CanBeSold));
        cards.insert(cards.end(), selected.rbegin(), selected.rend());
    }
    return cards;
}

void ShopUI::SellSelectedCards() {
    for (const Ref<Card>& card : SelectedCardsToSell()) SellCard(card);
}

void ShopUI::SellCard(Ref<Card> card) {
    if (!CanBeSold(card)) return;
    gameManager->DeckHolder->RemoveCard(card);
    // The price is read before the card is destroyed, and the sum stops at the integer limit
    // instead of wrapping round.
    gameManager->SetMoney(SaturatingAdd(gameManager->Money(), GetSellCost(card)));
    if (sellSound) sellSound->Play();
    gameManager->DestroyCard(card);
    RecordSale(gameManager->Stats(), card->CardDefinition());
    RefreshUI();
}
