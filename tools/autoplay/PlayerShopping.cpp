// The shop and its packs.

#include "autoplay/Invariants.h"
#include "autoplay/Player.h"
#include "autoplay/strategy/Worth.h"
#include "cards/Card.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/HealthPotionDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/shop/ShopUI.h"

namespace {

/// A reroll is no use without this much left to spend on what it brings.
constexpr int SpendingMoney = 5;
// Limits how often the order is thought over in one call, in case the advice keeps changing with
// each new order.
constexpr int MostJokerMoves = 3;

// The best offer so far. An empty card means none, and since the profit starts at 0, an offer must
// gain something to be taken.
struct Choice {
    Ref<Card> Card;
    Appraiser::Appraisal Appraisal;
    double Profit = 0;
};

int FreeSlotsFor(const GameManager& run, const Card& card) {
    const Ref<HorizontalCardHolder> row = run.GetHolderForCardDefinition(card.CardDefinition());
    // Cards without a row of their own count as having no free slot.
    return row ? row->FreeSlots() : 0;
}

} // namespace

// The same sample of hands serves a whole visit, or the player would buy and sell on the luck of each new one.
Appraiser Player::Appraise() const {
    // Seed and round share one number, with the round in the lower 20 bits: seed 3 and round 5
    // give 3145733. Calls in the same round therefore draw alike, and each round draws anew.
    return {Game(), Random(static_cast<std::uint64_t>(settings.Seed) << 20 | static_cast<std::uint64_t>(Game().Round))};
}

void Player::InShop() {
    const GameManager& run = Game();
    Select(*run.JokerHolder, {});
    Show("shop");
    ShowOwnCardsInShop();
    if (!settings.NoShop && !HasGoneFarEnough()) {
        // Each deed ends the turn, because it changes the money, the cards or the offers that the
        // next one must be judged by. The jokers are put in order only when nothing is left to do.
        if (UseConsumable() || SellIdleConsumable()) return;
        const Appraiser appraiser = Appraise();
        if (Buy(appraiser) || Reroll(appraiser)) return;
        ArrangeJokers();
    }
    // What is still held at the next shop has gone a whole round unused, and SellIdleConsumable
    // then sells it.
    carried = run.ConsumableCardHolder->Cards();
    Note("leave the shop with {0}", Join(" ", *run.JokerHolder));
    device.Tap(Device::Wired(run.ShopUI, "closeButton"));
}

bool Player::SellIdleConsumable() {
    for (const Ref<Card>& card : carried) {
        // Cards used or sold since then are still listed here, as empty references or as cards
        // being destroyed.
        if (!card || card->IsDestroying() || card->CannotBeSold || card->CardDefinition().Is<HealthPotionDefinition>())
            continue;
        Sell(card);
        return true;
    }
    return false;
}

/// What is kept back for its interest: nothing while the coming boss is out of reach, or the end is near.
int Player::Savings(const Appraiser& appraiser) const {
    const GameManager& run = Game();
    const Blind& boss = *run.GeneratedMatches.back()->blind;
    // With 1000 required, the danger ends at 800 damage in one turn.
    const bool inDanger =
        appraiser.DamagePerTurn() < boss.CalculateRequiredScore(run.CurrentAnte().RequiredScore) * 0.8;
    // The test of the interest amount also keeps the division below from dividing by zero.
    if (inDanger || boss.Interest.InterestAmount <= 0 || run.Ante >= run.GameOverAnte - 1) return 0;
    // The money at which interest reaches its cap: a cap of 10 with an amount of 2 gives 5.
    return RoundToInt(static_cast<float>(run.InterestCap) / boss.Interest.InterestAmount);
}

double Player::WorthOfPaying(int price, const Appraiser& appraiser) const {
    // Coins above the savings count 0.6 each, and coins out of the savings or from debt 1.6. With
    // 12 in hand, 8 to be saved and a price of 6, 4 are spare: 0.6 * 4 + 1.6 * 2 makes 5.6 coins.
    // A negative price leaves none spare and counts as a gain.
    const int spare = Clamp(Game().Money() - Savings(appraiser), 0, std::max(price, 0));
    return Worth::Coin * (0.6 * spare + 1.6 * (price - spare));
}

bool Player::Buy(const Appraiser& appraiser) {
    const GameManager& run = Game();
    const Ref<ShopUI> shop = run.ShopUI;
    Choice best;
    for (const Ref<ShopCardHolder>& row : shop->AllCardHolders())
        for (const Ref<Card>& offer : *row) {
            if (offer->IsDestroying()) continue;
            const Appraiser::Appraisal appraisal = appraiser.Appraise(offer);
            const int price =
                shop->GetBuyCost(offer) - (appraisal.Replaces ? shop->GetSellCost(appraisal.Replaces) : 0);
            // What is sold may be the very joker that allows the debt.
            const bool possible = appraisal.Replaces ? price <= run.Money() : shop->CanBuy(offer);
            // The cost is put at one coin or more, so even a free card, or a swap that brings in
            // money, must be worth more than a coin.
            const double profit = appraisal.Worth - std::max(WorthOfPaying(price, appraiser), Worth::Coin);
            if (possible && profit > best.Profit) best = {offer, appraisal, profit};
        }
    if (!best.Card) return false;

    // The sale must come first, as it makes the room and the money. Price and free slots are read
    // after it, so that the checks below compare with the state just before the purchase.
    if (best.Appraisal.Replaces) Sell(best.Appraisal.Replaces);
    const int price = shop->GetBuyCost(best.Card);
    const int freeSlots = FreeSlotsFor(run, *best.Card);
    Note("buy {0} for ${1}", best.Card, price);
    const Ref<HorizontalCardHolder> row = best.Card->CurrentHolder();
    Select(*row, {best.Card});
    Show("shop-offer");
    device.Tap(Device::Wired(shop, "buyButton"));
    // The card is either gone, when it was used up on the spot, or has moved to another holder.
    device.Await([&] { return !best.Card || best.Card->CurrentHolder() != row; }, "a purchase");
    RequireDebtAllowed(run, price);
    LetEffectsPlay();
    RequireRoomFor(best.Card, freeSlots);
    return true;
}

bool Player::Reroll(const Appraiser& appraiser) {
    const GameManager& run = Game();
    const int price = std::max(run.ShopUI->GetRerollCost(), 0);
    // With savings of 25, a reroll for 5 needs 30 in hand. With no savings, the spending money
    // must still be left.
    if (run.Money() - price < std::max(Savings(appraiser), SpendingMoney)) return false;
    Note("reroll the shop for ${0}", price);
    device.Tap(Device::Wired(run.ShopUI, "rerollButton"));
    RequireDebtAllowed(run, price);
    return true;
}

void Player::Sell(const Ref<Card>& card) {
    Note("sell {0}", card);
    Select(*card->CurrentHolder(), {card});
    Press(card, card->Movement->SellButton);
    if (card && !card->IsDestroying()) throw Fault(Format("{0} was not sold", card));
    LetEffectsPlay();
}

void Player::ArrangeJokers() {
    const HorizontalCardHolder& row = *Game().JokerHolder;
    // An order that was already settled is not appraised again until the row changes.
    for (int moves = 0; moves < MostJokerMoves && row.Cards() != arrangedJokers; ++moves) {
        const CardList order = Appraise().BetterJokerOrder();
        if (order == row.Cards()) break;
        for (int place = 0; place < row.Count(); ++place) {
            // Places are settled from left to right, so a joker that is out of place always has to
            // move to the left.
            if (row.Cards()[place] == order[place]) continue;
            Note("drag {0} to place {1}", order[place], place + 1);
            const auto pixelOf = [&](int index) { return Screen::FromWorld(row.Slots[index]->Position()).x; };
            const float pastTheSlot = (pixelOf(1) - pixelOf(0)) / 3;
            // Aims a third of a slot beyond the target, so that the joker lands before the one now
            // there. With slots at 100, 160 and 220, going from the third to the first moves it by
            // 100 - 20 - 220 = -140, to pixel 80.
            device.Drag(order[place]->GetEntity(),
                        {pixelOf(place) - pastTheSlot - pixelOf(row.IndexOf(order[place])), 0});
            if (row.Cards()[place] != order[place]) throw Fault("a dragged joker did not stay where it was dropped");
            LetEffectsPlay();
        }
    }
    arrangedJokers = row.Cards();
}

void Player::InPack() {
    const Ref<ShopUI> shop = Game().ShopUI;
    const Ref<BoosterPackUI> pack = shop->BoosterPackUI;
    Show("pack");
    ShowPackCard();
    const Appraiser appraiser = Appraise();
    Choice best;
    for (const Ref<Card>& card : *pack->cardHolder) {
        if (card->IsDestroying()) continue;
        const Appraiser::Appraisal appraisal = appraiser.Appraise(card);
        const bool fits =
            static_cast<bool>(shop->CheckCostAndSlots({card}, true, pack->ShownBooster()->IgnoreUseOnBuy));
        // Nothing more is paid here, so worth alone decides. A card without room still qualifies
        // when a replacement can be sold for it.
        if ((fits || appraisal.Replaces) && appraisal.Worth > best.Profit) best = {card, appraisal, appraisal.Worth};
    }
    if (!best.Card) {
        Note("pass over {0}", Join(" ", *pack->cardHolder));
        return device.Tap(Device::Wired(pack, "skipButton"));
    }
    if (best.Appraisal.Replaces) Sell(best.Appraisal.Replaces);
    // Counted after the sale, so that the slot it freed is included when the room is checked at
    // the end.
    const int freeSlots = FreeSlotsFor(Game(), *best.Card);
    Note("take {0}", best.Card);
    Select(*pack->cardHolder, {best.Card});
    device.Tap(Device::Wired(pack, "chooseButton"));
    LetEffectsPlay();
    RequireRoomFor(best.Card, freeSlots);
}
