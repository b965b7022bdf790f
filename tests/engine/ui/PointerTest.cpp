/*
 * Checks which entities hear about a pointer, and in which order. Components note each event in
 * one shared list, and a test sends touches or mouse input, runs frames and compares the list. The
 * later tests ask the raycaster directly what lies on top at a pixel, and which entities the touch
 * driver is willing to tap.
 */
#include "InterfaceTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Kind = PointerInput::Kind;

// Kept as a service so that all listeners write to the same list, which preserves the order of
// events across entities.
struct Heard {
    std::vector<std::string> lines;
};

// Handles everything but drags, so a drag that starts on a plain Listener passes to an ancestor
// that takes them.
class Listener : public Component,
                 public IHoverHandler,
                 public IPressHandler,
                 public IClickHandler,
                 public IScrollHandler {
public:
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    // Buttons other than the left one also arrive here and are noted as "other".
    void OnPointerClick(PointerEvent& event) override { Note(event.Button == PointerButton::Left ? "click" : "other"); }
    void OnScroll(PointerEvent&) override { Note("scroll"); }

protected:
    void Note(const std::string& what) const { Service<Heard>().lines.push_back(ObjectName() + " " + what); }
};

class Draggable final : public Listener, public IDragHandler {
public:
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

class PointerTest : public InterfaceTest {
protected:
    // OnCard misses the knob, which covers only 125 to 175 on both axes.
    static constexpr Vec2 OnCard{50, 50}, OnKnob{150, 150}, OnOther{1900, 20}, OnNothing{900, 900};

    void ShowCards() {
        TypeRegistry::Instance().AddAs<Listener>("Listener");
        TypeRegistry::Instance().AddAs<Draggable>("Draggable");
        // Card has no touch area of its own. Its child Face is hit, and the events travel up to
        // the Card.
        Show(R"(
Card:
  Rect: {Anchor: bottom-left, Size: [300, 300]}
  Draggable: {}
  Children:
    Face: {TouchArea: {}}
    Knob: {Rect: {Size: [50, 50]}, TouchArea: {}, Listener: {}}
Other: {Rect: {Anchor: bottom-right}, TouchArea: {}, Listener: {}})");
    }

    // Queued input takes effect in the next frame, so each call runs one.
    void Send(const PointerInput& input) {
        Input::Current().Queue(input);
        Step();
    }
    // Empties the list as it returns it, so each call covers only what came since the last one.
    static std::vector<std::string> Events() { return std::exchange(Service<Heard>().lines, {}); }
    static std::string TopAt(Vec2 pixel) {
        const auto hits = At<GraphicRaycaster>("Canvas")->Raycast(pixel);
        return hits.empty() ? "nothing" : hits.front()->ObjectName();
    }
};

TEST_F(PointerTest, AFingerEntersAsItLandsAndExitsAfterTheClickAndTheEndOfADrag) {
    ShowCards();
    finger.Press(OnCard);
    // Five pixels are too few to start a drag.
    finger.MoveTo(OnCard + Vec2(5, 0));
    EXPECT_THAT(Events(), ElementsAre("Card enter", "Card down"));

    finger.MoveTo(OnCard + Vec2(30, 0));
    finger.Release();
    // Dragging the Card itself doesn't cost it the click, as the finger is still over it when it
    // lifts.
    EXPECT_THAT(Events(), ElementsAre("Card begin", "Card drag", "Card up", "Card click", "Card end", "Card exit"));
}

TEST_F(PointerTest, APressDoesNotClickWhenItSlidesOffIsTakenAwayOrDragsAnAncestor) {
    ShowCards();
    finger.Press(OnOther);
    finger.MoveTo(OnNothing);
    finger.Release();
    EXPECT_THAT(Events(), ElementsAre("Other enter", "Other down", "Other exit", "Other up"));

    finger.Press(OnOther);
    // The touch is taken away and not lifted: the press ends with up and exit, but without a
    // click.
    Send({.What = Kind::Leave, .PointerId = 0});
    EXPECT_THAT(Events(), ElementsAre("Other enter", "Other down", "Other up", "Other exit"));

    finger.Press(OnKnob);
    // The finger is still on the knob, at 165 of 175, so it is the Card's drag that prevents the
    // click. The knob gets its up as soon as that drag begins, not when the finger lifts.
    finger.MoveTo(OnKnob + Vec2(15, 0));
    finger.Release();
    EXPECT_THAT(Events(), ElementsAre("Knob enter", "Card enter", "Knob down", "Card begin", "Knob up", "Card drag",
                                      "Card end", "Knob exit", "Card exit"));
}

TEST_F(PointerTest, FingersWorkSideBySideAndTheFirstOneLeads) {
    ShowCards();
    PointerDriver second([this] { Step(); }, 1);
    finger.Press(OnCard);
    // Drops the events of the first finger's press.
    Events();

    second.Press(OnOther);
    second.Release();
    EXPECT_THAT(Events(), ElementsAre("Other enter", "Other down", "Other up", "Other click", "Other exit"));
    // The position stays with the finger that landed first, even after another one has come and
    // gone.
    EXPECT_EQ(Input::PointerPosition(), OnCard);

    finger.Release();
    EXPECT_THAT(Events(), ElementsAre("Card up", "Card click", "Card exit"));
}

TEST_F(PointerTest, TheMouseHoversAndNoticesWhatGoesFromUnderIt) {
    ShowCards();
    Send({.Position = OnOther});
    Send({.What = Kind::Press, .Position = OnOther, .Button = PointerButton::Right});
    // True only in the frame of the press; a frame later it is false again.
    EXPECT_TRUE(Input::WasPressed(PointerButton::Right));
    Send({.What = Kind::Release, .Position = OnOther, .Button = PointerButton::Right});
    EXPECT_FALSE(Input::WasPressed(PointerButton::Right));
    EXPECT_THAT(Events(), ElementsAre("Other enter", "Other down", "Other up", "Other other"));

    Find("Other")->SetActive(false);
    // No input is sent here. The exit has to come from the pointer checking again what lies under
    // a mouse that stands still.
    StepSeconds(0.2);
    EXPECT_THAT(Events(), ElementsAre("Other exit"));
}

// A tap that opens a screen leaves the mouse over whatever that screen puts there, and it must not hover it.
TEST_F(PointerTest, AMouseThatTappedHoversNothingUntilItMoves) {
    ShowCards();
    // The tap has to land on nothing, as if the entity only appeared because of it.
    Find("Other")->SetActive(false);
    Send({.Position = OnOther});
    Send({.What = Kind::Press, .Position = OnOther});
    Send({.What = Kind::Release, .Position = OnOther});
    EXPECT_THAT(Events(), IsEmpty());

    Find("Other")->SetActive(true);
    StepSeconds(0.3);
    EXPECT_THAT(Events(), IsEmpty());

    // A single pixel of movement is enough to bring the hover back.
    Send({.Position = OnOther + Vec2(1, 0)});
    Send({.What = Kind::Press, .Position = OnOther + Vec2(1, 0)});
    Send({.What = Kind::Release, .Position = OnOther + Vec2(1, 0)});
    // A left click ends the hover at once, unlike the right click in the test above, which left
    // the mouse over the entity.
    EXPECT_THAT(Events(), ElementsAre("Other enter", "Other down", "Other up", "Other click", "Other exit"));
    StepSeconds(0.3);
    EXPECT_THAT(Events(), IsEmpty());

    // The wheel is turned where the mouse is, as in a list that was just tapped.
    Send({.What = Kind::Scroll, .Position = OnOther + Vec2(1, 0), .ScrollDelta = {0, -50}});
    EXPECT_THAT(Events(), ElementsAre("Other enter", "Other scroll"));
}

TEST_F(PointerTest, ADragOutlivesItsCard) {
    ShowCards();
    finger.Press(OnCard);
    finger.MoveTo(OnCard + Vec2(30, 0));
    Destroy(Find("Card"));
    Step();
    // Drops everything up to the destruction. What matters is that the rest of the gesture reaches
    // no one.
    Events();

    finger.MoveTo(OnNothing);
    finger.Release();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(PointerTest, TheRayObeysOrderMasksGroupsAndTouchSizes) {
    Show(R"(
Window:
  Rect: {Anchor: bottom-left, Size: [100, 100]}
  ClipMask: {}
  Children:
    Wide: {Rect: {Anchor: left, Size: [300, 100]}, TouchArea: {}}
    Lifted:
      Rect: {Anchor: left, Position: [400, 0]}
      Canvas: {OverrideSorting: true, SortingOrder: 1}
      TouchArea: {}
Cover: {Rect: {Anchor: bottom-left, Position: [400, 0]}, TouchArea: {}, CanvasGroup: {}}
Small: {Rect: {Size: [20, 20]}, TouchArea: {MinTouchSize: 120}}
Decoration: {Image: {}}
Collapsed: {Rect: {Scale: 0}, TouchArea: {}})");
    EXPECT_EQ(TopAt({50, 50}), "Wide");
    // Wide reaches to 300, but the mask cuts it off at 100.
    EXPECT_EQ(TopAt({200, 50}), "nothing");
    // The touch size of 120 reaches 60 pixels either way from the centre at 960, so up to 1020,
    // although the entity is only 20 wide.
    EXPECT_EQ(TopAt({1015, 540}), "Small");
    EXPECT_EQ(TopAt({1025, 540}), "nothing");
    // Its own sorting order puts Lifted above the later Cover and also frees it from the window's
    // mask.
    EXPECT_EQ(TopAt({450, 50}), "Lifted");

    At<Canvas>("Lifted")->OverrideSorting = false;
    EXPECT_EQ(TopAt({450, 50}), "Cover");
    At<CanvasGroup>("Cover")->BlocksRaycasts = false;
    // With Cover out of the way there is still no hit, so without its own sorting Lifted is
    // clipped and not just covered.
    EXPECT_EQ(TopAt({450, 50}), "nothing");
    At<GraphicRaycaster>("Canvas")->SetEnabled(false);
    EXPECT_EQ(TopAt({50, 50}), "nothing");
}

TEST_F(PointerTest, TheDriverTouchesOnlyWhatAPlayerCould) {
    Show(R"(
Under: {Rect: {Size: [100, 100]}, TouchArea: {}}
Buried: {Rect: {Position: [50, 0], Size: [50, 50]}, TouchArea: {}}
Over: {Rect: {Position: [20, 0], Size: [120, 120]}, TouchArea: {}}
Outside: {Rect: {Position: [2000, 0]}, TouchArea: {}}
Faded: {Rect: {Anchor: top}, TouchArea: {}, CanvasGroup: {Alpha: 0}}
Locked: {Rect: {Anchor: left}, TouchArea: {}, Button: {Interactable: false}})");
    // Over spans 920 to 1040 and hides the centre of Under, which starts at 910. Only a strip of
    // 10 pixels is left, and the driver has to find it.
    EXPECT_EQ(TopAt(PointerDriver::FindTouchPoint(Find("Under")).value()), "Under");
    // Each fails for its own reason: covered completely, off the screen, fully transparent, not
    // interactable.
    for (const char* name : {"Buried", "Outside", "Faded", "Locked"}) EXPECT_FALSE(CanTap(name)) << name;
}

} // namespace
