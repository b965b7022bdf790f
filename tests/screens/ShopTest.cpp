/*
 * Covers the shop's rules and its screen: prices, limits on money and slots, selling, the details
 * panel, button placement, stock generation, rerolls and skip abilities. Most tests put known
 * cards on the shelves with Offer or in the player's rows with Give, then act by touch or by
 * calling the shop, and compare money, rows and captions. Tests of stock call GenerateShopItems,
 * which draws from the global random stream. Captions and refusals are refreshed as frames pass,
 * so a step or two comes between a change and the reading of its text.
 */
#include "cards/blinds/Ability.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "run/storage/CardSaveData.h"
#include "run/storage/GameSaveData.h"
#include "screens/ShopFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ShopTest = ShopFixture;

TEST_F(ShopTest, PricesRoundHalfToEvenAndNeverFallBelowOne) {
    OpenShop();
    const Ref<Card> card = Offer("JokerA");
    struct Case {
        int cost;
        float multiplier;
        int price, sale;
    };
    // Halves go to the even neighbour: 5 x 0.5 = 2.5 gives 2, while 7 x 0.5 = 3.5 gives 4. The
    // sale value is half the price under the same rounding, so 5 sells for 2, and both have a
    // floor of 1, as for a cost of 0 or a multiplier of 0.
    for (const Case c :
         {Case{0, 1, 1, 1}, {5, 1, 5, 2}, {5, 0.5f, 2, 1}, {7, 0.5f, 4, 2}, {3, 0.5f, 2, 1}, {9, 0, 1, 1}}) {
        card->SetBaseCost(c.cost);
        shop->SetCostMultiplier(c.multiplier);
        EXPECT_EQ(shop->GetBuyCost(card), c.price) << c.cost << " x " << c.multiplier;
        EXPECT_EQ(shop->GetSellCost(card), c.sale) << c.cost << " x " << c.multiplier;
    }
}

TEST_F(ShopTest, TheDifficultyPricesEachKindByItsOwnModifier) {
    OpenShop();
    // A reference to the run's own difficulty, so the changes below reach the shop's next price at
    // once.
    DifficultyDefinition& difficulty = *game->Difficulty();
    difficulty.JokerShopCostModifier = {1, 2};
    difficulty.BoosterShopCostModifier = {3, 1};
    difficulty.ConsumableShopCostModifier = {0, 1.5f};
    difficulty.PlayingCardCostModifier = {10, 1};
    // The first number is added before the second multiplies: JokerC costs (4 + 1) x 2 = 10, not 4
    // x 2 + 1 = 9. The pack costs 4 + 3 = 7 and the tonic 6 x 1.5 = 9. A blessing follows the
    // playing card modifier, 3 + 10 = 13. All four lie on the same row, so the kind of card
    // decides, not the shelf.
    for (const auto& [name, price] : {std::pair{"JokerC", 10}, {"PickOne", 7}, {"KeptTonic", 9}, {"FirstBoon", 13}})
        EXPECT_EQ(shop->GetBuyCost(Offer(name)), price) << name;
}

TEST_F(ShopTest, ATapExplainsAnOfferAndWhyItCannotBeBought) {
    OpenShop();
    game->SetMoney(3);
    const Ref<Card> other = Offer("JokerB");
    const Ref<Card> joker = Offer("JokerA");
    Tap(other->GetEntity());
    Tap(joker->GetEntity());
    // A long hold shows a card without choosing it, so the joker tapped before stays the one
    // selected offer.
    Hold(other->GetEntity(), 0.5);
    Step(2);
    EXPECT_THAT(shop->SelectedOffers(), ElementsAre(joker));
    EXPECT_TRUE(Scene::FindByPath("OfferTooltip")->ActiveInHierarchy());
    EXPECT_THAT(TextAt("OfferTooltip/Description"), HasSubstr("Does nothing."));
    // The refusal names the shortfall: 5 - 3 = 2.
    EXPECT_THAT(TextAt("ShopScreen/Refusal"), HasSubstr("$2"));
    EXPECT_FALSE(CanTap("ShopScreen/Details/Buy"));

    // The purse may now go down to -2, which is exactly where a price of 5 takes it from 3.
    game->AllowedDebt = 2;
    Step(2);
    EXPECT_EQ(TextAt("ShopScreen/Refusal"), "");
    Tap("ShopScreen/Details/Buy");
    EXPECT_EQ(game->Money(), -2);
    EXPECT_THAT(NamesIn(game->JokerHolder), ElementsAre("JokerA"));
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::JokersPurchased), 1);

    shop->BuyCard(other);
    // The logged money is what can still be spent, -2 plus the allowed debt of 2, and not the
    // balance.
    EXPECT_EQ(TakeLog(LogLevel::Error, "Not enough money to buy JokerB. Cost: 8, Money: 0"), 1);
    EXPECT_EQ(game->Money(), -2);
}

TEST_F(ShopTest, WhatDoesNotFitIsRefusedAndNothingChanges) {
    OpenShop();
    game->JokerHolder->SetMaxCardsBase(1);
    game->ConsumableCardHolder->SetMaxCardsBase(0);
    const Ref<Card> first = Offer("JokerA");
    const Ref<Card> second = Offer("JokerC");
    EXPECT_TRUE(shop->CheckCostAndSlots({first}, false));
    // The slots are checked for the cards together. Each joker would fit alone, and 5 + 4 = 9 is
    // affordable, but there is one slot for two of them.
    EXPECT_FALSE(shop->CheckCostAndSlots({first, second}, false));

    shop->BuyCard(first);
    shop->BuyCard(second);
    shop->BuyCard(Offer("KeptTonic"));
    // One purchase went through: 20 - 5 = 15. The refused cards stay on the shelf and do not count
    // in the statistics.
    EXPECT_EQ(game->Money(), 15);
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::CardsPurchased), 1);
    EXPECT_THAT(NamesIn(shop->cardsForSaleHolder), ElementsAre("JokerC", "KeptTonic"));

    // Roomy raises the limit by 1, so this card brings the slot that it needs into a full row.
    Modify(second, "Roomy");
    shop->BuyCard(second);
    EXPECT_EQ(game->JokerHolder->Count(), 2);
    game->SetHealth(50);
    // A tonic used on purchase takes no slot, so it can be bought although the consumable row
    // holds 0. It heals 5, from 50 to 55.
    shop->BuyCard(Offer("QuickTonic"));
    EXPECT_EQ(game->Health, 55);
}

TEST_F(ShopTest, ACardIsPaidForOnce) {
    OpenShop();
    // These four go different ways once bought: into the joker row, used on the spot, into the
    // blessings, opened as a pack. A second call on the same card must cost nothing in each case.
    // The money is read without a step in between, so BuyCard also has to charge at once.
    for (const auto& [name, price] : {std::pair{"JokerA", 5}, {"QuickTonic", 2}, {"FirstBoon", 3}, {"PickOne", 4}}) {
        game->SetMoney(20);
        const Ref<Card> card = Offer(name);
        shop->BuyCard(card);
        shop->BuyCard(card);
        EXPECT_EQ(game->Money(), 20 - price) << name;
    }
}

TEST_F(ShopTest, TheSellButtonPaysWhatItsLabelSaysAndSparesWhatCannotBeSold) {
    OpenShop();
    // Braced initialisers run from left to right, so the indices follow the order of the Give
    // calls.
    const CardList owned{Give("JokerA"), Give("JokerB"), Give("JokerC"), Give("KeptTonic")};
    Modify(owned[2], "Bound");
    for (int i : {0, 1, 2}) Tap(owned[i]->GetEntity());
    Step(2);
    EXPECT_THAT(game->JokerHolder->GetSelectedCards(), ElementsAre(owned[0], owned[1], owned[2]));
    // The caption holds the total and the number of cards that will go: JokerA at 2 and JokerB at
    // 4 make 6 for 2 cards. The bound JokerC is selected but left out of both numbers.
    EXPECT_EQ(TextAt("ShopScreen/Details/Sell/Caption"), "6 Sell 2");

    Tap("ShopScreen/Details/Sell");
    // Selling takes time to play out, so money and rows are checked after the wait.
    StepSeconds(3);
    EXPECT_EQ(game->Money(), 26);
    EXPECT_THAT(NamesIn(game->JokerHolder), ElementsAre("JokerC"));
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 1);
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::JokersSold), 2);
    EXPECT_EQ(TextAt("ShopScreen/Details/Sell/Caption"), "Sell");
    EXPECT_FALSE(CanTap("ShopScreen/Details/Sell"));

    // A spell shown in the panel is sold by the Sell under it, as by its own.
    Tap(owned[3]->GetEntity());
    Step(2);
    // The tonic cost 6 and sells for 3. A single card is sold without a count in the caption.
    EXPECT_EQ(TextAt("ShopScreen/Details/Sell/Caption"), "3 Sell");
    EXPECT_FALSE(CanTap("ShopScreen/Details/Buy"));
    Tap("ShopScreen/Details/Sell");
    StepSeconds(3);
    EXPECT_EQ(game->Money(), 29);
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 0);
}

// The panel beside the shelves follows what was chosen last, and Buy and Sell name and take what is shown chosen.
TEST_F(ShopTest, ThePanelFollowsTheSelectionAndTheButtonsActOnIt) {
    OpenShop();
    const Ref<Card> first = Give("JokerA");
    const Ref<Card> second = Give("JokerB");
    const Ref<Card> cheap = Offer("JokerC");
    const Ref<Card> dear = Offer("JokerB");
    // One owned card and one offer can be chosen together, as the two sides keep separate
    // selections. Buy acts on the offer and Sell on the owned card, whichever of them the panel
    // shows.
    Tap(first->GetEntity());
    Tap(cheap->GetEntity());
    Step(2);
    EXPECT_EQ(TextAt("OfferTooltip/Name"), cheap->Name());
    EXPECT_EQ(TextAt("ShopScreen/Details/Buy/Caption"), "4 Buy");
    EXPECT_EQ(TextAt("ShopScreen/Details/Sell/Caption"), "2 Sell");
    Tap(dear->GetEntity());
    Step(2);
    EXPECT_FALSE(cheap->Movement->selected) << "one offer at a time";
    EXPECT_TRUE(first->Movement->selected);
    EXPECT_EQ(TextAt("OfferTooltip/Name"), dear->Name());
    EXPECT_EQ(TextAt("ShopScreen/Details/Buy/Caption"), "8 Buy");

    // A card held only to be read is shown while the finger is on it, and the panel then goes back to the choice.
    finger.Press(PointerDriver::FindTouchPoint(second->GetEntity()).value());
    StepSeconds(0.5);
    EXPECT_EQ(TextAt("OfferTooltip/Name"), second->Name());
    finger.Release();
    Step(2);
    EXPECT_FALSE(second->Movement->selected);
    EXPECT_NE(TextAt("OfferTooltip/Name"), second->Name());
    // This sells the first joker for 2 and leaves the chosen offer alone, so Buy can still take
    // it: 20 + 2 - 8 = 14.
    Tap("ShopScreen/Details/Sell");
    StepSeconds(3);
    EXPECT_THAT(NamesIn(game->JokerHolder), ElementsAre("JokerB"));
    EXPECT_EQ(TextAt("OfferTooltip/Name"), dear->Name());
    Tap("ShopScreen/Details/Buy");
    EXPECT_THAT(NamesIn(game->JokerHolder), ElementsAre("JokerB", "JokerB"));
    EXPECT_EQ(game->Money(), 14);
}

// A kill right after the drag must not bring the old order back.
TEST_F(ShopTest, JokersPutInANewOrderAreSavedAtOnce) {
    OpenShop();
    const Ref<Card> first = Give("JokerA");
    const Ref<Card> second = Give("JokerB");
    Step(2);
    // Reads the stored run afresh on each call, so it sees what would survive a kill and not the
    // live row.
    const auto savedOrder = [&] {
        std::vector<int> ids;
        for (const CardSaveData& joker : game->ReadSavedRun().Jokers) ids.push_back(joker.CardDefinitionId);
        return ids;
    };
    EXPECT_THAT(savedOrder(), ElementsAre(9100, 9101));
    // Dropping the second joker 60 units left of the first one's centre puts it in front. The test
    // makes no save call of its own, so the drag itself must cause the save.
    Drag(second->GetEntity(), PointerDriver::CenterOf(first->GetEntity()) - Vec2(60, 0));
    Step();
    EXPECT_THAT(NamesIn(game->JokerHolder), ElementsAre("JokerB", "JokerA"));
    EXPECT_THAT(savedOrder(), ElementsAre(9101, 9100));
}

// A tap or a drag meant for a card never lands on the buttons that another one floats, however crowded the rows.
TEST_F(ShopTest, AChosenCardsButtonsCoverNoOtherCard) {
    OpenShop();
    game->ConsumableCardHolder->SetMaxCardsBase(3);
    const CardList owned{Give("JokerA"), Give("JokerB"), Give("KeptTonic"), Give("KeptTonic"), Give("KeptTonic")};
    // Collects each card that a floating button might cover, on the player's rows and on the
    // shelves. The chosen card is left out in the check itself.
    CardList others = owned;
    for (const Ref<Card>& offer : {Offer("JokerC"), Offer("KeptTonic", shop->consumablesSaleHolder),
                                   Offer("KeptTonic", shop->consumablesSaleHolder)})
        others.push_back(offer);
    // Gives the touch area in world space, which may differ from the area drawn. Taking min and
    // max of the two corners keeps the rectangle valid if a negative scale swaps them.
    const auto touchOf = [](const Ref<Entity>& entity) {
        const Rect touch = entity->GetComponent<Graphic>()->TouchRect();
        const Transform& at = *entity->GetTransform();
        const Vec2 one(at.TransformPoint(Vec3(touch.Min, 0)));
        const Vec2 other(at.TransformPoint(Vec3(touch.Max, 0)));
        return Rect{glm::min(one, other), glm::max(one, other)};
    };
    // Strict comparisons let rectangles share an edge: spans of 0 to 10 and 10 to 20 do not
    // overlap.
    const auto overlap = [](const Rect& one, const Rect& other) {
        return one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.y < other.Max.y && other.Min.y < one.Max.y;
    };
    for (const Vec2& size : {Vec2(1600, 720), Vec2(1920, 1080), Vec2(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::Resize(size);
        // The rows need time to settle after a change of size, or the rectangles would be measured
        // while cards still move.
        StepSeconds(1);
        for (const Ref<Card>& chosen : owned) {
            Tap(chosen->GetEntity());
            StepSeconds(0.5);
            ASSERT_TRUE(chosen->Movement->selected);
            int buttons = 0;
            for (const Ref<Button>& button : {chosen->Movement->UseButton, chosen->Movement->SellButton}) {
                // A button that does not apply to this card is inactive and has no area to check.
                if (!button->GetEntity()->ActiveInHierarchy()) continue;
                ++buttons;
                const Rect touch = touchOf(button->GetEntity());
                // The visible bounds must lie wholly on the screen, whereas the overlap check uses
                // the touch area, because that decides which card gets the tap.
                const Rect drawn = button->GetEntity()->GetRectTransform()->WorldBounds();
                EXPECT_TRUE(Screen::WorldBounds().Contains(drawn.Min) && Screen::WorldBounds().Contains(drawn.Max))
                    << button->GetEntity()->Path();
                for (const Ref<Card>& other : others)
                    EXPECT_TRUE(other == chosen || !overlap(touch, touchOf(other->GetEntity())))
                        << size.x << "x" << size.y << ": " << button->GetEntity()->Path() << " of card "
                        << chosen->CurrentHolderIndex << " covers card " << other->CurrentHolderIndex << " of "
                        << other->CurrentHolder()->ObjectName();
            }
            // The buttons leave the middle of the card, where a tap puts it down again: a finger meant to put down a
            // chosen spell must not use or sell it.
            const std::string where =
                Format("card {0} of {1}", chosen->CurrentHolderIndex, chosen->CurrentHolder()->ObjectName());
            // Aims at the exact centre even if a button lies there, since that is the point a
            // player would hit.
            finger.Press(PointerDriver::CenterOf(chosen->GetEntity()));
            finger.Release();
            // The wait is as long as the one after a real sale, so a use or sale started by
            // mistake would show in the count of 5 owned cards.
            StepSeconds(3);
            ASSERT_EQ(std::ssize(owned), game->JokerHolder->Count() + game->ConsumableCardHolder->Count())
                << "a tap on the middle of " << where << " used or sold it";
            EXPECT_FALSE(chosen->Movement->selected);
            // Jokers show one button and consumables two, so a missing button cannot pass for one
            // that covers nothing.
            EXPECT_EQ(buttons, chosen->CurrentHolder() == game->JokerHolder ? 1 : 2);
            // Where they float over the whole card, a tap on either of them puts it down too.
            for (const Ref<Button>& button : {chosen->Movement->UseButton, chosen->Movement->SellButton}) {
                if (buttons == 1 || PointerDriver::CanTouch(chosen->GetEntity())) break;
                Tap(chosen->GetEntity());
                StepSeconds(0.5);
                ASSERT_TRUE(chosen->Movement->selected);
                Tap(button->GetEntity());
                StepSeconds(3);
                ASSERT_EQ(std::ssize(owned), game->JokerHolder->Count() + game->ConsumableCardHolder->Count())
                    << "a tap on " << button->GetEntity()->Path() << " of " << where << " used or sold it";
                EXPECT_FALSE(chosen->Movement->selected) << button->GetEntity()->Path() << " of " << where;
            }
            // Clears the choice so that the next card is measured with its own buttons and not
            // those of this one.
            chosen->Movement->Deselect();
            StepSeconds(0.5);
        }
    }
    // Held, they do what they say.
    Screen::Resize({1600, 720});
    StepSeconds(1);
    const Ref<Card> spell = owned.back();
    Tap(spell->GetEntity());
    StepSeconds(0.5);
    // At this size the buttons cover the whole spell, so the hold below tests the case where a tap
    // and a hold must differ.
    ASSERT_FALSE(PointerDriver::CanTouch(spell->GetEntity()));
    Hold(spell->Movement->SellButton->GetEntity(), 0.5);
    StepSeconds(3);
    // A half second hold on Sell does sell, leaving 2 of the 3 tonics.
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 2);
}

TEST_F(ShopTest, StockIsDrawnAsAnUnweightedShuffleThenPacksConsumablesAndTheBlessing) {
    OpenShop();
    // Stock generation is replayed by hand on a copy of the seeded generator. The replay must make
    // the same draws in the same order as the shop, so a change to either side has to be matched
    // in the other.
    for (int seed = 1; seed <= 8; ++seed) {
        Random::SeedAll(seed);
        Random replay = Random::Global();
        std::vector<std::string> cards{"JokerA", "JokerB", "JokerC", "TwoOfClubs", "AceOfClubs"};
        // Shuffles from the end with an exclusive upper bound: at count 5 the draw is 0 to 4, and
        // a draw of 1 swaps JokerB with AceOfClubs. Weights play no part, so JokerB's 1000 gives
        // it no advantage. The first three names become the stock.
        for (int count = 5; count > 1; --count) std::swap(cards[replay.Range(0, count)], cards[count - 1]);
        cards.resize(3);
        const auto drawBoth = [&](std::string a, std::string b) {
            const bool inOrder = replay.Value() <= 0.5f;
            // The second pick has one candidate left, yet it still uses up a draw. Without this
            // line the later draws would be off by one.
            replay.Value();
            return inOrder ? std::vector{a, b} : std::vector{b, a};
        };

        game->Ante = seed;
        shop->GenerateShopItems();
        EXPECT_EQ(NamesIn(shop->cardsForSaleHolder), cards);
        // Each drawBoth call advances the replay, so these checks must stay in the order in which
        // the shop draws: packs, consumables, blessing.
        EXPECT_EQ(NamesIn(shop->boosterPacksHolder), drawBoth("PickOne", "PickTwo"));
        EXPECT_EQ(NamesIn(shop->consumablesSaleHolder), drawBoth("KeptTonic", "QuickTonic"));
        EXPECT_THAT(NamesIn(shop->blessingHolder), ElementsAre(replay.Value() <= 0.5f ? "FirstBoon" : "SecondBoon"));
        // Equal states show that the shop made no draw beyond the replayed ones, which equal names
        // alone would not prove.
        EXPECT_EQ(Random::Global().GetState(), replay.GetState());
    }
}

TEST_F(ShopTest, RerollsGrowDearerWithinAVisitAndKeepTheBlessing) {
    OpenShop();
    shop->GenerateShopItems();
    const Ref<Card> blessing = shop->blessingHolder->Cards().at(0);
    const Ref<Card> offer = shop->cardsForSaleHolder->Cards().at(0);
    // The cost starts at 4 and grows by 1 each time: 20 - 4 = 16, 16 - 5 = 11, 11 - 6 = 5. The
    // next would cost 7, more than the 5 left, so the button locks.
    for (const int left : {16, 11, 5}) {
        Tap("ShopScreen/Reroll");
        EXPECT_EQ(game->Money(), left);
    }
    EXPECT_FALSE(CanTap("ShopScreen/Reroll"));
    // A reroll destroys the old offer, while the blessing below must be the very same card and not
    // just one of the same name.
    EXPECT_FALSE(offer);
    EXPECT_THAT(shop->blessingHolder->Cards(), ElementsAre(blessing));

    Tap("ShopScreen/NextBlind");
    EXPECT_FALSE(game->IsInShop());
    game->ShowShop();
    // A new visit starts again at the base cost of 4.
    EXPECT_EQ(TextAt("ShopScreen/Reroll/Caption"), "4 Reroll");
}

TEST_F(ShopTest, EmptyPoolsLeaveTheirRowsShort) {
    OpenShop();
    // Owned blessings are not offered again, so giving both empties that pool.
    Give("FirstBoon");
    Give("SecondBoon");
    shop->ShopCardCount = shop->BoosterPackCount = shop->ConsumableCount = 9;
    shop->GenerateShopItems();
    // Three jokers and two playing cards are all there is, so the row ends at 5 of the 9
    // requested.
    EXPECT_EQ(shop->cardsForSaleHolder->Count(), 5);
    EXPECT_EQ(shop->boosterPacksHolder->Count(), 2);
    EXPECT_THAT(shop->blessingHolder->Cards(), IsEmpty());
    // Seven packs are missing, but the warning appears once, so the draw stops at the first
    // failure.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No booster pack definitions available to choose from"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No consumable definitions available to choose from"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Failed to generate blessing: "), 1);
}

TEST_F(ShopTest, SkipAbilitiesShapeOneStockAndADiscountEndsWithThePurchase) {
    OpenShop(R"(
HalfPrice: !ShopOnlyModifier {Id: 9102, CostModifier: {multiplier: 0.5}}
Sale: !ModifyShopCostAbility {Id: 9100, CostModifier: HalfPrice}
Extra: !AddToJokerShopAbility {Id: 9101, Modifiers: [Roomy]}
)");
    // With JokerA and JokerC owned, JokerB is the one joker that the Extra ability can add.
    // Together with the two playing cards that makes the 3 offers below.
    Give("JokerA");
    Give("JokerC");
    game->ActiveAbilities = {Named<Ability>("Sale"), Named<Ability>("Extra")};
    shop->GenerateShopItems();
    // Both abilities are spent as the stock is made, so they cannot shape a second one.
    EXPECT_THAT(game->ActiveAbilities, IsEmpty());
    EXPECT_EQ(shop->cardsForSaleHolder->Count(), 3);
    const Ref<Card> extra = shop->cardsForSaleHolder->Cards().at(0);
    EXPECT_EQ(extra->GetCardLimitModification(), 1);

    shop->BuyCard(extra);
    // JokerB costs 8 x 0.5 = 4, so 20 becomes 16. The price then reads 8 again, because the
    // purchase ended the discount.
    EXPECT_EQ(game->Money(), 16);
    EXPECT_EQ(shop->GetBuyCost(extra), 8);
}
