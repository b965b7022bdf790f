/*
 * Runs the match scene at a phone's and a tablet's screen size, and checks the touch controls,
 * gesture detection, edge anchoring and canvas modes. Each test runs once per device; the fixture
 * sets the screen size first, so the scene is laid out for that device from the start.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "presentation/mobile/CanvasRenderModeSwitcher.h"
#include "presentation/mobile/MobileCardsBehavior.h"
#include "presentation/mobile/TapAndHoldDetector.h"
#include "support/game/RulesTest.h"

namespace {

struct Device {
    const char* name;
    Vec2 size;
    // The screen's aspect ratio relative to 16:9. For 2400 x 1080 it is 2.222 / 1.778 = 1.25, and
    // for 2048 x 1536 it is 1.333 / 1.778 = 0.75, which the test's tolerance of 0.001 matches to
    // 0.7503.
    float aspectFactor;
};

class PhoneLayoutTest : public RulesTest, public testing::WithParamInterface<Device> {
protected:
    PhoneLayoutTest() {
        Screen::Resize(GetParam().size);
        StartMatch();
        StepSeconds(0.5);
    }

    // Converts a world position to screen pixels, so that anchors can be compared with the
    // device's width.
    static float PixelX(std::string_view path) { return Screen::FromWorld(At<Transform>(path)->Position()).x; }
};

TEST_P(PhoneLayoutTest, ThePhonesButtonsPlayAHandWhileTheHandPanelMakesRoom) {
    const Ref<RectTransform> panel = At<RectTransform>("HandPanel");
    const float shownY = panel->AnchoredPosition().y;
    Tap(match->Hand()->Cards().front()->GetEntity());
    // With a card selected a play would be possible, so it is the layout that keeps this button
    // out of reach.
    EXPECT_FALSE(CanTap("SmallPlay"));
    Tap("PhoneControls/Play");
    EXPECT_TRUE(match->CurrentlyScoring());
    EXPECT_LT(panel->AnchoredPosition().y, shownY);
    Settle();
    // Compared exactly: the panel must end on its old height, not near it.
    EXPECT_EQ(panel->AnchoredPosition().y, shownY);

    StepSeconds(0.5);
    Tap(match->Hand()->Cards().back()->GetEntity());
    Tap("PhoneControls/Discard");
    EXPECT_EQ(match->DiscardsLeft(), 2);
    EXPECT_EQ(At<Transform>("SortButtons")->Position(), At<Transform>("PhoneSortPlace")->Position());
    EXPECT_EQ(At<Transform>("HeroPlace")->Position(), At<Transform>("PhoneHeroPlace")->Position());
}

TEST_P(PhoneLayoutTest, ATapAHoldAndASlipAreToldApart) {
    const Ref<TapAndHoldDetector> detector = At<TapAndHoldDetector>("DeckButton");
    std::string heard;
    // Removes the handlers that the scene put on the button, so a tap does nothing here but write
    // to the string.
    detector->OnQuickTap.Calls.clear();
    detector->OnQuickTap.Add({}, [&] { heard += "tap "; });
    detector->OnLongPress.Add({}, [&] { heard += "hold "; });
    detector->OnLongPressReleased.Add({}, [&] { heard += "release "; });

    Hold("DeckButton", 0.2);
    // The exchange also empties the string, so each check sees just its own gesture.
    EXPECT_EQ(std::exchange(heard, {}), "tap ");
    Hold("DeckButton", 0.6);
    // A press of 0.6 s is past the hold limit and one of 0.2 s is not. A hold ends in a release
    // and gives no tap on top.
    EXPECT_EQ(std::exchange(heard, {}), "hold release ");

    StepSeconds(0.5);
    const Vec2 centre = PointerDriver::CenterOf(detector->GetEntity());
    finger.Press(centre);
    // Sliding 45 pixels off the centre cancels the gesture: although the finger then stays down
    // for 0.6 s, neither a hold nor a tap is heard.
    finger.MoveTo(centre + Vec2(45, 0));
    StepSeconds(0.6);
    finger.Release();
    EXPECT_EQ(heard, "");

    PointerDriver second([this] { Step(); }, 1);
    // Two fingers are down together. Lifting the first must not count as a tap while the other
    // remains, and the pair gives one tap in all.
    second.Press(centre);
    finger.Press(centre);
    second.Release();
    EXPECT_EQ(heard, "");
    finger.Release();
    EXPECT_EQ(heard, "tap ");
}

TEST_P(PhoneLayoutTest, AnchoredObjectsKeepToTheScreensEdges) {
    const float width = GetParam().size.x;
    EXPECT_NEAR(PixelX("LeftShade"), 0, 0.5);
    EXPECT_NEAR(PixelX("RightShade"), width, 0.5);
    // On the phone this is 2400 * 0.9875 = 2370, or 30 pixels from the right edge.
    EXPECT_NEAR(PixelX("RightChain"), width * 0.9875f, 0.5);
    EXPECT_NEAR(At<Transform>("LeftShade")->LocalScale().x, GetParam().aspectFactor, 0.001);
}

TEST_P(PhoneLayoutTest, APanelThatIsHiddenInPixelsAllowsForTheCanvasScale) {
    const Ref<Entity> panel = Entity::CreateRect("Panel", At<Transform>("Stage"));
    panel->AddComponent<MobileCardsBehavior>()->Hide();
    // The hiding distance is 100 pixels, but the position is in canvas units. At a scale of 1.25,
    // for instance, the panel would have to sit at -80.
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y * Screen::Scale(), -100);
}

TEST_P(PhoneLayoutTest, TheCanvasCanBeTouchedInEitherRenderMode) {
    At<CanvasRenderModeSwitcher>("Match")->ToggleRenderMode();
    Step();
    EXPECT_EQ(At<Canvas>("Canvas")->GetRenderMode(), RenderMode::WorldSpace);
    EXPECT_TRUE(CanTap("SortByRank"));
}

INSTANTIATE_TEST_SUITE_P(, PhoneLayoutTest,
                         testing::Values(Device{"Phone", {2400, 1080}, 1.25f}, Device{"Tablet", {2048, 1536}, 0.7503f}),
                         [](const auto& test) { return test.param.name; });

} // namespace
