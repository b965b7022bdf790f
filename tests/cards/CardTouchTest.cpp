/*
 * Drives cards with a simulated finger and checks what the player would see: selection,
 * enlargement, dragging, tooltips, buttons and the tilt of the hand. `SetUp` deals six known cards
 * and lets them settle, because presses are aimed at where a card currently stands. Tests then
 * alternate finger actions with stepped time, as the outcome of a press depends on how long it
 * lasts and where it ends. `TallTooltipTest` swaps in its own setup to load a joker with a very
 * long description.
 */
#include "CardsTest.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/graphics/Material.h"
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "screens/shop/ShopUI.h"
#include "screens/tooltips/TagTooltip.h"
#include "screens/tooltips/Tooltip.h"

namespace {

class CardTouchTest : public CardsTest {
protected:
    void SetUp() override {
        Start();
        StartMatch();
        // Dealt in rising order of rank, which the sorting test relies on.
        hand = SetHand("2C 4D 6H 8S 10C QD");
        StepSeconds(1);
    }

    static Vec2 PixelOf(const Ref<Card>& card) { return PointerDriver::CenterOf(card->GetEntity()); }
    // How far the picture stands above the card it belongs to. Taking the difference leaves out
    // where the row itself is.
    static float Lift(const Ref<Card>& card) {
        return card->Visual->GetTransform()->Position().y - card->GetTransform()->Position().y;
    }

    // The cards as they were dealt. Their indexes stay the same when the row is reordered or loses
    // a card, so `hand[0]` remains the 2C.
    CardList hand;
};

TEST_F(CardTouchTest, ATapSelectsAndALongPressOnlyExplains) {
    const Ref<Card> card = hand[2];
    const float restingLift = Lift(card);
    // Time runs four times as fast, yet a hold of 0.15 must still pass for a tap and one of 0.3
    // for a long press.
    Time::SetScale(4);
    Hold(card->GetEntity(), 0.15);
    EXPECT_TRUE(card->Movement->selected);
    StepSeconds(0.5);
    EXPECT_GT(Lift(card), restingLift + 0.3f);
    // Takes the selection back, so that if the card were selected after the long press, the
    // release must have done it.
    Tap(card->GetEntity());
    EXPECT_FALSE(card->Movement->selected);

    finger.Press(PixelOf(card));
    StepSeconds(0.3);
    EXPECT_TRUE(card->Tooltip->IsActiveAndEnabled());
    EXPECT_EQ(card->Tooltip->NameText->Text(), "Six of Hearts");
    finger.Release();
    StepSeconds(0.5);
    EXPECT_FALSE(card->Movement->selected);
    EXPECT_FALSE(card->Tooltip->IsActiveAndEnabled());
    // The press enlarges the card, so letting go has to bring it back to its normal size.
    EXPECT_FLOAT_EQ(card->Visual->GetTransform()->LocalScale().x, 1);
}

TEST_F(CardTouchTest, OnlyATapThatTakesBackASelectionIsHeardAsOne) {
    int deselections = 0;
    for (const Ref<Card>& card : hand)
        card->Movement->TapDeselectEvent.Add({}, [&](const Ref<CardMovement>&) { ++deselections; });
    Tap(hand[0]->GetEntity());
    Tap(hand[1]->GetEntity());
    EXPECT_EQ(deselections, 0);
    // `hand[0]` is selected by now, so this tap takes the selection back and is the first to be
    // reported. `hand[1]` stays selected and is the card that gets played below.
    Tap(hand[0]->GetEntity());
    EXPECT_EQ(deselections, 1);

    match->PlaySelectedCards();
    StepSeconds(3);
    EXPECT_EQ(deselections, 1) << "the game let go of the played card";
}

TEST_F(CardTouchTest, ACardThatNoFingerIsOnDoesNotStayLarge) {
    const auto scaleOf = [](const Ref<Card>& card) { return card->Visual->GetTransform()->LocalScale().x; };
    // With dragging within the row off, moving the finger away is a press that slid off and not a
    // drag, so no drag ending can restore the size.
    match->Hand()->CanDragCardsWithin = false;
    finger.Press(PixelOf(hand[2]));
    StepSeconds(0.3);
    EXPECT_GT(scaleOf(hand[2]), 1);
    finger.MoveTo(PixelOf(hand[2]) + Vec2(0, 300));
    finger.Release();

    // Selected and let go within one frame, with no finger involved, which is the other way a card
    // could be left large.
    hand[4]->Movement->Select();
    hand[4]->Movement->Deselect();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(scaleOf(hand[2]), 1) << "the finger slid off before it let go";
    EXPECT_FLOAT_EQ(scaleOf(hand[4]), 1) << "the game deselected it";
}

TEST_F(CardTouchTest, ADragReordersTheRowAndForgetsTheSort) {
    // The row is already in this order, so sorting moves nothing; what matters is that the row now
    // has a sort to forget.
    match->Hand()->SortRank();
    // Aims a little to the right of the 8S, so the 2C lands behind it.
    finger.Drag(hand[0]->GetEntity(), PixelOf(hand[3]) + Vec2(60, 40), 3);
    Step(2);
    EXPECT_EQ(Codes(match->Hand()->Cards()), "4D 6H 8S 2C 10C QD");
    EXPECT_FALSE(hand[0]->Movement->selected) << "however short the drag was";

    Give("ThreeOfSpades");
    // If the sort were still in force, the 3S would be placed by its rank. It goes to the end
    // instead, so the order made by hand survives.
    EXPECT_EQ(Codes(match->Hand()->Cards()), "4D 6H 8S 2C 10C QD 3S");
    StepSeconds(0.5);
    Tap(hand[0]->GetEntity());
    EXPECT_TRUE(hand[0]->Movement->selected);
}

TEST_F(CardTouchTest, ACardThatGoesInMidDragLetsTouchesThroughAgain) {
    // Three ways for a card to leave the row while held: destroyed by the game, its entity
    // destroyed outright, or sent to the discard pile. The dragged card blocks touches to the
    // others, and each way out must lift that block.
    const std::function<void(const Ref<Card>&)> endings[] = {
        [&](const Ref<Card>& card) { game->DestroyCard(card); },
        [](const Ref<Card>& card) { Destroy(card->GetEntity()); },
        [&](const Ref<Card>& card) { card->SendTo(match->Discard(), true); }};
    for (const auto& end : endings) {
        // Takes a new card from the front each time, because the last one has gone. The three
        // passes use up 2C, 4D and 6H, so `hand[5]` is there to be tested throughout.
        const Ref<Card> card = match->Hand()->Cards().front();
        finger.Press(PixelOf(card));
        finger.MoveTo(PixelOf(card) + Vec2(0, 200));
        ASSERT_TRUE(card->Movement->isDragging);
        EXPECT_FALSE(PointerDriver::CanTouch(hand[5]->GetEntity()));
        end(card);
        Step();
        EXPECT_TRUE(PointerDriver::CanTouch(hand[5]->GetEntity()));
        finger.Release();
        StepSeconds(2.5);
    }

    // The reverse case: the card is already being destroyed when the finger comes down, and must
    // not start a drag. No step follows, so it still has a place to press.
    game->DestroyCard(hand[5]);
    finger.Press(PixelOf(hand[5]));
    finger.MoveTo(PixelOf(hand[5]) + Vec2(0, 200));
    EXPECT_FALSE(hand[5]->Movement->isDragging);
}

TEST_F(CardTouchTest, ATooltipStaysOnTheScreenAtEveryEdge) {
    Screen::Resize({2400, 1080});
    const Ref<Card> card = Make("KH*")[0];
    // Takes the card out of any row, so that no row decides where it stands and it can be put in
    // each corner.
    card->GetTransform()->SetParent(Scene::FindByPath("Stage")->GetTransform(), false);
    for (const Vec2& corner : {Vec2(40, 40), Vec2(2360, 40), Vec2(40, 1040), Vec2(2360, 1040)}) {
        Step();
        card->GetTransform()->SetPosition(Vec3(Screen::ToWorld(corner), 0));
        finger.Press(corner);
        ASSERT_TRUE(card->Tooltip->IsActiveAndEnabled());
        const Rect box = card->Tooltip->GetEntity()->GetRectTransform()->WorldBounds();
        // An empty box would fit on any screen, so it must have some height before its position
        // means anything.
        EXPECT_GT(box.Height(), 1);
        // The box is a rectangle, so two opposite corners on the screen put the whole of it there.
        EXPECT_TRUE(Screen::WorldBounds().Contains(box.Min) && Screen::WorldBounds().Contains(box.Max)) << corner.x;
        finger.Release();
    }
}

TEST_F(CardTouchTest, ASelectedJokerShowsItsTagsAndCanBeSold) {
    const Ref<Card> joker = Give("TestJoker");
    Modify(joker, "TestBonus");
    Modify(joker, "TestRoomy");
    StepSeconds(1);
    // The sell button is out of reach until the joker is selected.
    EXPECT_FALSE(PointerDriver::CanTouch(joker->Movement->SellButton->GetEntity()));
    Tap(joker->GetEntity());
    Step();

    const Tooltip& tooltip = *joker->Tooltip;
    ASSERT_TRUE(tooltip.IsActiveAndEnabled());
    std::vector<std::string> chips;
    for (const auto& chip : tooltip.TagParent->GetComponentsInChildren<TooltipTag>())
        chips.push_back(chip->Label->Text());
    // The rarity comes first, then the modifiers in the card's own order: Roomy has the higher
    // Priority and precedes Bonus, although it was added later.
    EXPECT_THAT(chips, testing::ElementsAre("Uncommon", "Roomy", "Bonus"));
    const auto notes = tooltip.GetComponentsInChildren<TagTooltip>();
    // Of the two modifiers, the one with a description gets a note; Roomy has none to show.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0]->DescriptionText->Text(), "More score.");

    // Money and price are read before the sale, since the joker is being destroyed right after it.
    const int money = game->Money();
    const std::string price = joker->PriceText->Text();
    Tap(joker->Movement->SellButton->GetEntity());
    EXPECT_TRUE(joker->IsDestroying());
    EXPECT_EQ(Format("{0}", game->Money() - money), price);
}

TEST_F(CardTouchTest, TheHandFansAndItsMaterialsFollowTheTilt) {
    // Euler angles may be reported as 358 rather than -2; measuring the difference from 0 gives a
    // signed lean that can be compared.
    const auto lean = [](const Ref<Card>& card) { return DeltaAngle(0, card->Visual->tiltParent->EulerAngles().z); };
    EXPECT_GT(lean(hand.front()), 2);
    EXPECT_NEAR(lean(hand.back()), -lean(hand.front()), 0.1);
    EXPECT_GT(Lift(hand[2]), Lift(hand[0]));

    finger.Press(PixelOf(hand[5]) + Vec2(70, 0));
    StepSeconds(0.5);
    const float tilt = DeltaAngle(0, hand[5]->Visual->tiltParent->LocalEulerAngles().y);
    EXPECT_LT(tilt, -4);
    // The shader gets the tilt divided by 40, so -8 degrees become -0.2. Since cards tilt
    // separately, two of them must not share one material.
    EXPECT_NEAR(hand[5]->Visual->FrontImage->GetMaterial()->GetVector("_Rotation").y, tilt / 40, 0.01);
    EXPECT_NE(hand[5]->Visual->FrontImage->GetMaterial(), hand[4]->Visual->FrontImage->GetMaterial());
}

TEST_F(CardTouchTest, APackThatCouldNotBePaidForAfterAllIsWholeAgain) {
    WinMatch();
    StepSeconds(6);
    game->SetMoney(50);
    game->OnRewardsContinue();
    StepSeconds(1);
    const Ref<Card> pack = game->ShopUI->boosterPacksHolder->Cards().at(0);
    const Ref<Image> face = pack->Visual->FrontImage;
    Tap(pack->GetEntity());
    pack->Movement->BuyButton->OnClick.Invoke();
    StepSeconds(0.7);
    // Midway through the opening, the face is torn and has moved to the centre, but the 50 has not
    // been taken yet.
    EXPECT_EQ(face->GetMaterial()->GetFloat("_Torn"), 1);
    EXPECT_NEAR(glm::length(face->GetTransform()->Position()), 0, 0.01);
    EXPECT_EQ(game->Money(), 50);

    // Removes the money in that gap, so the payment fails after the opening has begun. The pack
    // must then be mended and its face returned to it.
    game->SetMoney(0);
    StepSeconds(0.2);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Not enough money"), 1);
    EXPECT_EQ(face->GetMaterial()->GetFloat("_Torn"), 0);
    EXPECT_TRUE(face->GetTransform()->IsChildOf(*pack->GetTransform()));
}

// Replaces the parent's `SetUp` instead of extending it, since the extra joker has to be passed to
// `Start`. No hand is dealt, so `hand` is empty here.
class TallTooltipTest : public CardTouchTest {
protected:
    void SetUp() override {
        Start(R"(
TestTalker: !JokerDefinition
  Id: 9101
  oldName: Talker
  oldDescription: Says a great deal about very little, at such length that its words run on over line after line after
    line, and then over a few lines more, so that whoever holds it must read for a long while before the end. And
    when the end comes it begins again, with the same words in another order, over line after line after line, until
    the one who holds it has quite forgotten what the first of them were, and has to go back to read them once more.
    Then it tells of the weather, of the road, of a cousin who kept bees, of the bees, and of the cousin again.
  Rarity: 1
)");
        StartMatch();
    }
};

TEST_F(TallTooltipTest, ATooltipWithNoRoomBelowStepsAsideFromTheButtons) {
    const Ref<Card> joker = Give("TestTalker");
    Modify(joker, "TestBonus");
    StepSeconds(1);
    Tap(joker->GetEntity());
    StepSeconds(1);

    const Rect box = joker->Tooltip->GetEntity()->GetRectTransform()->WorldBounds();
    const Rect sell = joker->Movement->SellButton->GetEntity()->GetRectTransform()->WorldBounds();
    const float hangsFrom = joker->TooltipPositioner->Position().y;
    // These two checks make sure the awkward case really arises. With a shorter text the tooltip
    // would fit below the joker, and the overlap check would pass without proving anything.
    ASSERT_GT(box.Height(), hangsFrom - Screen::WorldBounds().Min.y) << "it would fit where it hangs";
    ASSERT_GT(box.Max.y, sell.Min.y) << "it was not pushed up as high as the buttons";
    // Two boxes are apart as soon as they are separated along one axis, so one of the four
    // comparisons is enough.
    EXPECT_TRUE(box.Min.x > sell.Max.x || box.Max.x < sell.Min.x || box.Min.y > sell.Max.y || box.Max.y < sell.Min.y);
    EXPECT_TRUE(Screen::WorldBounds().Contains(box.Min) && Screen::WorldBounds().Contains(box.Max));
}

} // namespace
