/*
 * Follows a booster pack from the shelf or a direct gift through its tear to the pack screen,
 * where picks are taken or the pack is skipped. ShopFixture supplies the catalogue, the purse and
 * the shop and packs pointers, which stay unset until OpenShop runs, so each test calls that
 * first. Some tests tap buttons and let simulated time pass, while others call the shop or the
 * pack screen directly and bypass the touch checks. A Ref to a destroyed card tests false, which
 * shows that an unpicked card is gone.
 */
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "presentation/cards/CardVisual.h"
#include "screens/ShopFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class PackOpeningTest : public ShopFixture {
protected:
    // Returns a copy of the dealt list, so dealt[i] still names the same card after picks have
    // left the holder. The second of waiting gives the pack time to tear and deal.
    CardList Open(std::string_view pack) {
        Give(pack);
        StepSeconds(1);
        return packs->cardHolder->Cards();
    }
};

TEST_F(PackOpeningTest, NothingCanSpendThePriceWhileAPackTears) {
    OpenShop();
    game->SetMoney(5);
    // With 5 in the purse, this joker at 5 and a reroll at 4 are both affordable, so the refusals
    // below come from the tear and not from a lack of money.
    const Ref<Card> joker = Offer("JokerA");
    Tap(Offer("PickOne", shop->boosterPacksHolder)->GetEntity());
    Tap("ShopScreen/Details/Buy");
    for (const char* button : {"ShopScreen/Details/Buy", "ShopScreen/Reroll", "ShopScreen/NextBlind"})
        EXPECT_FALSE(CanTap(button)) << button;
    EXPECT_FALSE(PointerDriver::CanTouch(joker->GetEntity()));

    StepSeconds(1.5);
    // The pack's price of 4 has been taken by the end of the tear: 5 - 4 = 1.
    EXPECT_EQ(game->Money(), 1);
    Tap("PackScreen/Skip");
    StepSeconds(0.5);
    EXPECT_TRUE(CanTap("ShopScreen/NextBlind"));
}

TEST_F(PackOpeningTest, APackThatCanNoLongerBePaidAfterItsTearGoesBackOnTheShelf) {
    OpenShop();
    Tap(Offer("PickOne", shop->boosterPacksHolder)->GetEntity());
    Tap("ShopScreen/Details/Buy");
    // A pack bought with the button is paid for after its tear. Emptying the purse in between
    // makes that payment fail, and the shop must then be usable again.
    game->SetMoney(0);
    StepSeconds(1.5);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Not enough money"), 1);
    EXPECT_FALSE(packs->IsShown());
    EXPECT_THAT(NamesIn(shop->boosterPacksHolder), ElementsAre("PickOne"));
    EXPECT_TRUE(CanTap("ShopScreen/NextBlind"));
}

TEST_F(PackOpeningTest, ASecondSelectionReplacesTheOnlyPickAndAJokerNeedsRoom) {
    OpenShop();
    Give("JokerB");
    game->JokerHolder->SetMaxCardsBase(1);
    // Dealing must leave the global random stream where it was, or opening a pack would change
    // later draws from the same seed.
    const Random::State before = Random::Global().GetState();
    const CardList dealt = Open("PickOne");
    EXPECT_EQ(Random::Global().GetState(), before);
    // JokerB is already owned, so the pool of three leaves JokerA and JokerC.
    ASSERT_THAT(NamesIn(packs->cardHolder), UnorderedElementsAre("JokerA", "JokerC"));

    // With a single pick, tapping another card moves the choice instead of being refused. JokerB
    // fills the one joker slot, so Take stays shut and a reason is shown.
    Tap(dealt[0]->GetEntity());
    Tap(dealt[1]->GetEntity());
    EXPECT_THAT(packs->cardHolder->GetSelectedCards(), ElementsAre(dealt[1]));
    EXPECT_FALSE(CanTap("PackScreen/Take"));
    EXPECT_NE(TextAt("PackScreen/Refusal"), "");

    game->JokerHolder->SetMaxCardsBase(2);
    Step();
    Tap("PackScreen/Take");
    EXPECT_EQ(dealt[1]->CurrentHolder(), game->JokerHolder);
    EXPECT_FALSE(dealt[0]);
    EXPECT_FALSE(packs->IsShown());
}

TEST_F(PackOpeningTest, TwoPicksCanBeTakenOneByOneButNeverAThird) {
    OpenShop();
    const CardList dealt = Open("PickTwo");
    ASSERT_EQ(dealt.size(), 4u);
    // A pack with two picks ignores a third selection and keeps the first two, unlike a pack with
    // one pick, which swaps.
    for (int i : {0, 1, 2}) dealt[i]->Movement->Select();
    EXPECT_THAT(packs->cardHolder->GetSelectedCards(), ElementsAre(dealt[0], dealt[1]));

    dealt[1]->Movement->Deselect();
    packs->OnChoose();
    EXPECT_THAT(TextAt("PackScreen/Prompt"), HasSubstr("1"));
    // One pick is left, so selecting dealt[2] replaces dealt[1]. The picks are then dealt[0] and
    // dealt[2], and the deck grows to 52 + 2 = 54.
    for (int i : {1, 2}) dealt[i]->Movement->Select();
    packs->OnChoose();
    EXPECT_EQ(game->OwnedDeck.size(), 54u);
    EXPECT_TRUE(dealt[2]->IsInDeck);
    EXPECT_FALSE(packs->IsShown());
}

// Any card can be read while the finger is on it, and Take, which names how many it takes, is never under another.
TEST_F(PackOpeningTest, TakeTakesThePicksAndStandsAsideWhileAnotherCardIsRead) {
    OpenShop();
    const Ref<Card> joker = Give("JokerA");
    const CardList dealt = Open("PickTwo");
    Tap(dealt[0]->GetEntity());
    Step(2);
    EXPECT_EQ(TextAt("PackScreen/Take/Caption"), "Take");
    Tap(dealt[1]->GetEntity());
    Step(2);
    EXPECT_EQ(TextAt("PackScreen/Take/Caption"), "Take 2");
    EXPECT_EQ(TextAt("OfferTooltip/Name"), dealt[1]->Name());

    const auto read = [&](const Ref<Card>& card, double seconds) {
        finger.Press(PointerDriver::FindTouchPoint(card->GetEntity()).value());
        StepSeconds(seconds);
        EXPECT_EQ(TextAt("OfferTooltip/Name"), card->Name()) << seconds;
        EXPECT_FALSE(CanTap("PackScreen/Take")) << seconds;
        finger.Release();
        Step(2);
        EXPECT_TRUE(Scene::FindByPath("OfferTooltip")->ActiveInHierarchy()) << seconds;
        EXPECT_NE(TextAt("OfferTooltip/Name"), card->Name()) << seconds;
        EXPECT_TRUE(CanTap("PackScreen/Take")) << seconds;
    };
    // Half a second is a hold to read, 0.05 a quick tap. Both picks are in use, so even the tap
    // selects nothing and the panel returns to an earlier choice.
    read(dealt[2], 0.5);
    read(dealt[3], 0.05);
    EXPECT_THAT(packs->cardHolder->GetSelectedCards(), ElementsAre(dealt[0], dealt[1]));

    // The player's own card, chosen while the pack is open, holds the panel until it is put down again.
    Tap(joker->GetEntity());
    Step(2);
    EXPECT_EQ(TextAt("OfferTooltip/Name"), joker->Name());
    EXPECT_FALSE(CanTap("PackScreen/Take"));
    Tap(joker->GetEntity());
    Step(2);
    Tap("PackScreen/Take");
    EXPECT_TRUE(dealt[0]->IsInDeck);
    EXPECT_TRUE(dealt[1]->IsInDeck);
    EXPECT_THAT(NamesIn(game->JokerHolder), ElementsAre("JokerA"));
}

// The panel draws what covers a card's face too, as the rubble that hides a stone card's rank and suit.
TEST_F(PackOpeningTest, ThePanelDrawsACardAsTheRowDoes) {
    OpenShop();
    const CardList dealt = Open("PickTwo");
    Modify(dealt[0], "Rubble");
    Tap(dealt[0]->GetEntity());
    Step(2);
    const Ref<Image> layer = At<Image>("OfferTooltip/Portrait/Layer0");
    // Two null sprites would compare equal below, so the test first makes sure that the card
    // really has a layer to draw.
    ASSERT_TRUE(dealt[0]->Visual->CustomLayers.at(0)->GetSprite());
    EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(layer->GetSprite(), dealt[0]->Visual->CustomLayers[0]->GetSprite());
    Tap(dealt[1]->GetEntity());
    Step(2);
    EXPECT_FALSE(At<Image>("OfferTooltip/Portrait/Layer0")->Enabled());
}

TEST_F(PackOpeningTest, AWaitingPackHasLeftTheShopAndSurvivesAReroll) {
    OpenShop();
    shop->BuyCard(Offer("PickOne", shop->boosterPacksHolder));
    shop->BuyCard(Offer("PickTwo", shop->boosterPacksHolder));
    EXPECT_THAT(shop->boosterPacksHolder->Cards(), IsEmpty());
    shop->Reroll();
    Step(2);

    // Skipping the first pack opens the waiting one. Four cards mark it as PickTwo, since PickOne
    // has a pool of just three.
    packs->OnSkip();
    EXPECT_EQ(packs->cardHolder->Count(), 4);
    packs->OnSkip();
    EXPECT_FALSE(packs->IsShown());
    EXPECT_EQ(game->OwnedDeck.size(), 52u);
}

TEST_F(PackOpeningTest, PicksThatAreNotUsedAtOnceNeedAConsumableSlot) {
    // QuickTonic is normally used on purchase and needs no slot. IgnoreUseOnBuy makes the pack
    // hand it over as a card to keep, so a free slot is required.
    OpenShop("Hamper: !BoosterPackDefinition {Id: 9110, IgnoreUseOnBuy: true, possibleCards: [QuickTonic]}");
    game->ConsumableCardHolder->SetMaxCardsBase(0);
    Open("Hamper").at(0)->Movement->Select();
    packs->OnChoose();
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 0);

    game->ConsumableCardHolder->SetMaxCardsBase(1);
    // The refused pick is still selected, so the same call succeeds once there is a slot.
    packs->OnChoose();
    EXPECT_THAT(NamesIn(game->ConsumableCardHolder), ElementsAre("QuickTonic"));
}

TEST_F(PackOpeningTest, QuittingWithAPackOpenKeepsEitherItsPriceOrItsCards) {
    OpenShop();
    game->Save(true);
    shop->BuyCard(Offer("PickTwo", shop->boosterPacksHolder));
    game->Save(false);
    StepSeconds(1);

    RelaunchRules();
    game->Load();
    // BuyCard charges at once and no price is below 1, so a purse of 20 with 52 cards is the state
    // from before the purchase.
    EXPECT_EQ(game->Money(), 20);
    EXPECT_EQ(game->OwnedDeck.size(), 52u);
}
