/*
 * Drives a card in a match with a simulated finger and checks how presses and drags are told
 * apart. The fixture deals a hand, follows its first card and records each release that the card
 * reports, so a test can compare the selection with what was reported. Time moves only when a test
 * or the pointer driver steps the application, which lets one test choose the length of its
 * frames.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "support/game/RulesTest.h"

namespace {

class CardInputTest : public RulesTest {
protected:
    CardInputTest() {
        StartMatch();
        card = SetHand("2C 5D 9H KS").front();
        movement = card->Movement;
        movement->PointerUpEvent.Add(
            {}, [this](const Ref<CardMovement>&, bool longPress) { presses.push_back(longPress); });
        // Gives the dealt cards time to settle before a test asks where the card is.
        StepSeconds(1);
    }

    Vec2 Centre() const { return PointerDriver::CenterOf(card->GetEntity()); }

    Ref<Card> card;
    Ref<CardMovement> movement;
    // One entry for each reported release, in order: true for a long press, false for a tap.
    std::vector<bool> presses;
};

TEST_F(CardInputTest, AShortPressTogglesTheSelectionAndALongOneOnlyReportsItself) {
    Hold(card->GetEntity(), 0.15);
    EXPECT_TRUE(movement->selected);
    Hold(card->GetEntity(), 0.3);
    EXPECT_TRUE(movement->selected);
    Tap(card->GetEntity());
    EXPECT_FALSE(movement->selected);
    EXPECT_THAT(presses, testing::ElementsAre(false, true, false));
}

// What the threshold calls a tap chooses the card however slowly the frames came, and a hold is answered with a shake.
TEST_F(CardInputTest, APressIsMeasuredByTheFingerAndNotByTheFramesOfASlowMachine) {
    struct Case {
        double frameSeconds;
        int frames;
        bool taps;
    };
    // Total time alone does not decide: three frames of 0.3 s still count as a tap, while ten
    // frames of 0.1 s, hardly longer, are a hold. At the normal frame time the limit lies between
    // 12 and 15 frames.
    for (const Case c : {Case{FrameTime, 9, true},
                         {FrameTime, 12, true},
                         {FrameTime, 15, false},
                         {FrameTime, 36, false},
                         {0.35, 1, true},
                         {0.25, 2, true},
                         {0.3, 3, true},
                         {0.1, 10, false}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frameSeconds << " s");
        movement->Deselect();
        presses.clear();
        // The driver gets its own step function, so that the frames it runs itself are as long as
        // those of the case.
        PointerDriver slow{[&] { app->Step(c.frameSeconds); }};
        slow.Press(Centre());
        // Counts from 1, so a case of one frame adds no step between press and release.
        for (int frame = 1; frame < c.frames; ++frame) app->Step(c.frameSeconds);
        slow.Release();
        EXPECT_EQ(movement->selected, c.taps);
        EXPECT_THAT(presses, testing::ElementsAre(!c.taps));
        // The shake is sampled a few frames in, while it still displaces the card; the second that
        // follows lets it die down before the next case.
        Step(3);
        EXPECT_EQ(card->Visual->shakeParent->LocalPosition().x != 0, !c.taps);
        StepSeconds(1);
    }
}

TEST_F(CardInputTest, ADraggedCardIsNotSelectedByItsReleaseAndGivesTheCanvasBack) {
    const Ref<GraphicRaycaster> raycaster = card->GetComponentInParent<GraphicRaycaster>();
    Drag(card->GetEntity(), Centre() + Vec2(150, 0));
    Step();
    EXPECT_FALSE(movement->selected);
    EXPECT_FALSE(movement->wasDragged);
    // The raycaster is switched off while a card is dragged, so one left off would stop the canvas
    // from taking touches; the tap below proves that it does.
    EXPECT_TRUE(raycaster->Enabled());
    Tap(card->GetEntity());
    EXPECT_TRUE(movement->selected);

    // A row that stops allowing drags ends the one under way at the next move of the finger.
    finger.Press(Centre());
    finger.MoveTo(Centre() + Vec2(60, 0));
    finger.MoveTo(Centre() + Vec2(120, 0));
    ASSERT_TRUE(movement->isDragging);
    EXPECT_FALSE(raycaster->Enabled());
    // Changing the flag ends nothing by itself; the drag stops when the next move is handled, with
    // the finger still down.
    match->Hand()->CanDragCardsWithin = false;
    finger.MoveTo(Centre() + Vec2(180, 0));
    EXPECT_FALSE(movement->isDragging);
    EXPECT_TRUE(raycaster->Enabled());
    finger.Release();
    match->Hand()->CanDragCardsWithin = true;
}

} // namespace
