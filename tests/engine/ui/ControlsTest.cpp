/*
 * Works the controls through simulated touches and checks their values, notifications and looks.
 * Each test shows a small piece of YAML on the canvas, finds its entities by name and collects
 * what the control's event reports. Setters, taps and drags are mixed, so that the tests also pin
 * down when a control must stay silent.
 */
#include "InterfaceTest.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelTransition.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using testing::ElementsAre;

namespace {

class ControlsTest : public InterfaceTest {
protected:
    /// Whether or not it can be used.
    void TapOn(std::string_view path) {
        finger.Press(PointerDriver::CenterOf(Find(path)));
        finger.Release();
    }

    // Lets the button fill a fresh draw state, so its tint and offset can be read without drawing
    // anything.
    static DrawState LookOf(const Ref<Button>& button) {
        DrawState state;
        button->Enter(state);
        return state;
    }
};

TEST_F(ControlsTest, AButtonClicksAndLooksPressedOnlyWhileItCanBeUsed) {
    Show("Group: {CanvasGroup: {}, Children: {Go: {Rect: {}, TouchArea: {}, Button: {}}}}");
    const Ref<Button> button = At<Button>("Go");
    int clicks = 0;
    button->OnClick.Add({}, [&] { ++clicks; });

    // The middle of the 1920 x 1080 screen, where the button lies.
    finger.Press({960, 540});
    EXPECT_EQ(LookOf(button).Tint, button->PressedTint);
    EXPECT_LT(LookOf(button).Offset.y, 0);
    finger.Release();
    EXPECT_EQ(LookOf(button).Tint, Color::White());
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    TapOn("Go");
    // Made usable again, so that only the group above it can block the second tap.
    button->SetInteractable(true);
    At<CanvasGroup>("Group")->Interactable = false;
    TapOn("Go");
    EXPECT_EQ(LookOf(button).Tint, button->DisabledTint);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"(
Tabs:
  ToggleGroup: {}
  RowLayout: {}
  Children:
    A: {Rect: {}, TouchArea: {}, Toggle: {Group: Tabs, IsOn: true, Checkmark: MarkA}, Children: {MarkA: {}}}
    B: {Rect: {}, TouchArea: {}, Toggle: {Group: Tabs, Checkmark: MarkB}, Children: {MarkB: {}}})");
    std::vector<std::string> changes;
    for (const char* name : {"A", "B"})
        At<Toggle>(name)->OnValueChanged.Add({},
                                             [&, name](bool on) { changes.push_back(Format("{0} {1}", name, on)); });

    Tap("B");
    Tap("B");
    // The old toggle goes off before the new one comes on. The second tap changes nothing, since a
    // group doesn't let its last toggle be switched off.
    EXPECT_THAT(changes, ElementsAre("A False", "B True"));
    EXPECT_FALSE(Find("MarkA")->ActiveSelf());
    EXPECT_TRUE(Find("MarkB")->ActiveSelf());

    // The group's rule holds without notification too: B goes off, and neither toggle reports it.
    At<Toggle>("A")->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(At<Toggle>("B")->IsOn());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInStepsWithinItsRange) {
    Show(R"(
Speed:
  Rect: {Anchor: bottom-left, Position: [100, 0], Size: [400, 100]}
  TouchArea: {}
  Slider: {MinValue: 1, MaxValue: 3, Value: 1, Step: 0.5, Fill: Fill, Handle: Handle}
  Children: {Fill: {}, Handle: {Rect: {Size: [20, 20]}}})");
    std::vector<float> values;
    At<Slider>("Speed")->OnValueChanged.Add({}, [&](float value) { values.push_back(value); });

    // 110 of 400 pixels is 0.275 of the range from 1 to 3, or 1.55, which snaps to 1.5. That is a
    // quarter of the range, so the fill is 100 wide and the handle is centred on x = 200.
    finger.Press({210, 50});
    EXPECT_THAT(PixelsOf("Fill"), ElementsAre(100, 0, 100, 100));
    EXPECT_THAT(PixelsOf("Handle"), ElementsAre(190, 40, 20, 20));
    // This is 1.65, which snaps to 1.5 again and so isn't reported.
    finger.MoveTo({230, 50});
    finger.MoveTo({900, 700});
    finger.Release();
    // Clamped to 3, which the slider already holds, so there is no event.
    At<Slider>("Speed")->SetValue(100);
    At<Slider>("Speed")->SetValueWithoutNotify(2);
    EXPECT_THAT(values, ElementsAre(1.5f, 3.0f));
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndClosesOnAChoice) {
    Show(R"(
Mode:
  Rect: {}
  TouchArea: {}
  Dropdown: {Options: [Small, Large], Caption: Caption, List: List, Item: Item}
  Children:
    Caption: {Label: {}}
    List:
      Rect: {Position: [0, -300]}
      ColumnLayout: {}
      Children:
        Item: {Active: false, Rect: {}, Label: {RaycastTarget: true}, Button: {}})");
    std::vector<int> choices;
    At<Dropdown>("Mode")->OnValueChanged.Add({}, [&](int index) { choices.push_back(index); });
    EXPECT_EQ(At<Label>("Caption")->Text(), "Small");

    // The second round shows that the entries of the first don't pile up, and that choosing the
    // current option again isn't reported.
    for (int round = 0; round < 2; ++round) {
        Tap("Mode");
        const auto entries = Find("List")->GetComponentsInChildren<Button>();
        // The inactive Item has a button as well but isn't counted.
        ASSERT_EQ(entries.size(), 2u);
        Tap(entries[1]->GetEntity());
        EXPECT_FALSE(Find("List")->ActiveSelf());
    }
    EXPECT_EQ(At<Label>("Caption")->Text(), "Large");
    EXPECT_THAT(choices, ElementsAre(1));
}

TEST_F(ControlsTest, AScrollViewDragsCoastsAndWheelsWithinItsContentWithoutClicking) {
    Show(R"(
View:
  Rect: {Size: [400, 300]}
  ScrollView: {Content: Content}
  Children:
    Content:
      Rect: {Anchor: stretch-top, Size: [0, 1000]}
      TouchArea: {}
      Button: {OnClick: [View.SetActive(false)]}
      Children: {Last: {Rect: {Anchor: bottom, Position: [0, 50]}}})");
    const Ref<ScrollView> view = At<ScrollView>("View");

    Drag(Find("Content"), PointerDriver::CenterOf(Find("Content")) + Vec2(40, 120));
    // A click on the content would have switched the view off.
    EXPECT_TRUE(view->IsActiveAndEnabled());
    EXPECT_NEAR(view->Offset().y, 120, 15);
    // The content is just as wide as the view, so the sideways part of the drag has no effect.
    EXPECT_NEAR(view->Offset().x, 0, 0.01);
    StepSeconds(3);
    EXPECT_GT(view->Offset().y, 200);

    Input::Current().Queue({.What = PointerInput::Kind::Scroll, .Position = {960, 540}, .ScrollDelta = {0, -50}});
    Step();
    // Content of 1000 in a view of 300 can scroll by 700 at most, and the wheel stops there.
    EXPECT_NEAR(view->Offset().y, 700, 0.01);

    view->ScrollToStart();
    view->Reveal(*At<RectTransform>("Last"));
    // Last ends 50 above the bottom of the content, 950 from its top. Showing that edge at the
    // bottom of the view takes 950 - 300.
    EXPECT_NEAR(view->Offset().y, 650, 0.01);

    // The content is now shorter than the view, so the old offset is out of range and must return
    // to 0.
    view->Content->SetSize({400, 200});
    Step();
    EXPECT_NEAR(view->Offset().y, 0, 0.01);
}

TEST_F(ControlsTest, APanelSlidesInAndOutAndAlwaysComesBackToItsPlace) {
    Show("Panel: {Active: false, Rect: {Position: [0, 30]}, TouchArea: {}, PanelTransition: {Offset: [0, -100]}}");
    const Ref<PanelTransition> panel = At<PanelTransition>("Panel");
    const Ref<RectTransform> rect = At<RectTransform>("Panel");
    // With game time stopped, the panel has to move by real time.
    Time::SetScale(0);

    panel->Show();
    // The slide starts at the resting place plus the offset, 30 - 100.
    EXPECT_EQ(rect->AnchoredPosition().y, -70);
    // The YAML gives the panel no CanvasGroup; the transition brings its own.
    EXPECT_EQ(At<CanvasGroup>("Panel")->Alpha, 0);
    Step(5);
    panel->Hide();
    EXPECT_FALSE(CanTap("Panel"));
    Step(5);
    // Shown again halfway through hiding. The panel must still end at 30 and not take the place
    // where it was interrupted for its resting place.
    panel->Show();
    Step(30);
    EXPECT_EQ(rect->AnchoredPosition().y, 30);
    EXPECT_TRUE(CanTap("Panel"));

    panel->Hide();
    Step(30);
    EXPECT_FALSE(Find("Panel")->ActiveSelf());
    // Switching the entity on directly, without Show, must also bring the panel back to its place
    // and make it usable.
    Find("Panel")->SetActive(true);
    Step(30);
    EXPECT_EQ(rect->AnchoredPosition().y, 30);
    EXPECT_TRUE(CanTap("Panel"));
}

} // namespace
