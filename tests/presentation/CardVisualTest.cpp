/*
 * Checks how a card's visual stacks overlays, greys out and sways under a dragging pointer. The
 * fixture starts a match, deals a known hand and keeps its first card with that card's visual. One
 * second passes in the constructor so that the dealing motion doesn't mix with what a test
 * measures.
 */
#include "presentation/cards/CardVisual.h"
#include "cards/modifiers/CardModificationVisualType.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "support/game/RulesTest.h"

namespace {

class CardVisualTest : public RulesTest {
protected:
    CardVisualTest() {
        StartMatch();
        card = SetHand("2C 5D").front();
        visual = card->Visual;
        StepSeconds(1);
    }

    Ref<Transform> Picture() const { return visual->GetTransform(); }

    Ref<Card> card;
    Ref<CardVisual> visual;
};

TEST_F(CardVisualTest, TheTopOverlayOfALayerShowsAndTheOneBelowComesBackWhenItGoes) {
    CustomLayer lower;
    lower.Image = Named<Sprite>("ui/panel");
    CustomLayer upper;
    upper.Image = Named<Sprite>("ui/circle");
    const Ref<Image> layer = visual->CustomLayers.front();

    visual->SetVisual(lower);
    visual->SetVisual(upper);
    // Two overlays share one image, so the later one covers the earlier without discarding it.
    EXPECT_EQ(layer->GetSprite(), upper.Image);
    visual->RemoveVisual(upper);
    EXPECT_EQ(layer->GetSprite(), lower.Image);
    EXPECT_TRUE(layer->Enabled());
    visual->RemoveVisual(lower);
    EXPECT_FALSE(layer->Enabled());
}

TEST_F(CardVisualTest, GreyingOutEndsInPureWhite) {
    visual->FrontImage->SetColor({1, 0.5f, 0.5f, 1});
    visual->SetGreyedOut(true);
    EXPECT_EQ(visual->FrontBG->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    visual->SetGreyedOut(false);
    // The tint set above is not restored: {1, 0.5, 0.5} becomes white.
    EXPECT_EQ(visual->FrontImage->GetColor(), Color::White());
}

TEST_F(CardVisualTest, ADraggedPictureSwaysAndThenSnapsBackOntoItsCard) {
    // Taken before the press, because the picture must come back to exactly this position.
    const Vec3 settled = Picture()->Position();
    const Vec2 centre = PointerDriver::CenterOf(card->GetEntity());
    float widest = 0;
    finger.Press(centre);
    for (int frame = 0; frame < 40; ++frame) {
        finger.MoveTo(centre + Vec2(frame % 2 == 0 ? 600 : -600, -200));
        // Measured as a difference from 0, so a tilt reported as 350 degrees counts as 10.
        widest = std::max(widest, std::abs(DeltaAngle(0, Picture()->LocalEulerAngles().z)));
    }
    finger.Release();
    EXPECT_GT(widest, 1);
    EXPECT_LE(widest, 60.001f);

    ASSERT_TRUE(StepUntil([&] { return Picture()->Position() == settled; }, 3));
    EXPECT_EQ(Picture()->LocalEulerAngles(), Vec3(0));
}

} // namespace
