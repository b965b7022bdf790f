/*
 * Checks the stack of menus, an event that runs once per launch and the small menu widgets on the
 * bare engine, then the title screen in a launched game. For the manager, `MakeMenus` builds three
 * menus whose events write into `steps`, and `StepsWithin` lets time pass and hands over what was
 * noted. The order in which those notes arrive is what most of the manager's tests compare.
 */
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/menus/BasicUIDisplayable.h"
#include "screens/menus/GenericMenuManager.h"
#include "screens/menus/MenuWidgets.h"
#include "screens/menus/RegisterMenus.h"
#include "screens/menus/UIScalePulse.h"
#include "support/game/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MenusTest : public EngineTest {
protected:
    MenusTest() { RegisterMenus(TypeRegistry::Instance()); }

    /// Menus A, B and C, whose every step is noted. Hiding takes half a second.
    void MakeMenus() {
        // The callback fills in the menus before the manager gets going, as its first act is to
        // force each one hidden and then show the first.
        menus = Entity::Create("Menus")->AddComponent<GenericMenuManager>([this](GenericMenuManager& manager) {
            manager.Menus.resize(3);
            for (char name = 'A'; MenuEntry & menu : manager.Menus) {
                menu.name = name++;
                Note(menu.AnimateShow.emplace_back().Event, "show " + menu.name);
                Note(menu.AnimateHide.emplace_back().Event, "hide " + menu.name);
                Note(menu.ForceHide, "force " + menu.name);
                // Without this delay, a show that waits for the hide could not be told from one
                // that does not.
                menu.AnimateHide[0].Delay = 0.5f;
            }
        });
    }

    void Note(DesignerEvent<>& event, const std::string& text) {
        // The text is captured by value because callers pass temporaries. The fixture is captured
        // by pointer and has to outlive the event.
        event.Add({}, [this, text] { steps.push_back(text); });
    }
    std::vector<std::string> StepsWithin(double seconds) {
        StepSeconds(seconds);
        // The exchange empties the list, so the next call reports only newer steps.
        return std::exchange(steps, {});
    }

    Ref<GenericMenuManager> menus;
    std::vector<std::string> steps;
};

TEST_F(MenusTest, MenusStackUpAndAShowOfOneFurtherDownGoesBackToIt) {
    MakeMenus();
    EXPECT_THAT(StepsWithin(1), ElementsAre("force A", "force B", "force C", "show A"));

    menus->ShowMenuByName("B");
    // A hides after 0.5 seconds, so nothing has happened at 0.4. By 0.6 the hide has fired and B,
    // which waited for it, is shown.
    EXPECT_THAT(StepsWithin(0.4), IsEmpty());
    EXPECT_THAT(StepsWithin(0.2), ElementsAre("hide A", "show B"));
    menus->NextMenu();
    EXPECT_THAT(StepsWithin(1), ElementsAre("hide B", "show C"));
    // After C comes A again, which is still at the bottom of the stack A, B, C. The manager goes
    // back two places to it and does not stack it a second time.
    menus->NextMenu();
    EXPECT_THAT(StepsWithin(1), ElementsAre("hide C", "show A"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "Went back 2 times"), 1);

    // With A alone on the stack, neither going back nor showing A again does anything. Only a
    // forced show runs its events anew.
    menus->Back();
    menus->ShowMenuByIndex(0);
    EXPECT_THAT(StepsWithin(1), IsEmpty());
    menus->ForceShowMenuByIndex(0);
    EXPECT_THAT(StepsWithin(1), ElementsAre("force A", "show A"));

    // The flag belongs to the menu being left. With it off, C appears at once and A's hide follows
    // half a second later.
    menus->Menus[0].waitForHideToFinishBeforeShowing = false;
    menus->PreviousMenu();
    EXPECT_THAT(StepsWithin(1), ElementsAre("show C", "hide A"));
}

TEST_F(MenusTest, TwoQuickBacksNeverTakeTheLastMenuAway) {
    MakeMenus();
    menus->ForceShowMenuByIndex(1);
    // No frame passes between the two calls, so the second comes while the first hide is still
    // pending. It must not take A as well.
    menus->Back();
    menus->Back();
    StepSeconds(1);
    EXPECT_EQ(menus->CurrentMenuName(), "A");
}

TEST_F(MenusTest, DelaysAddUpAndOnlyRealTimeOnesPassWhileTheGameIsPaused) {
    MakeMenus();
    std::vector<DelayedEvent>& show = menus->Menus[1].AnimateShow;
    // Each entry gives a delay, whether it runs on real time, and its event. The delays add up: 0
    // and 1 are due after 0.5 seconds, 2 after 0.75.
    show = {{0.5f, true, {}}, {0, false, {}}, {0.25f, false, {}}};
    for (int index = 0; index < 3; ++index) Note(show[index].Event, std::to_string(index));
    Time::SetScale(0);
    menus->ForceShowMenuByIndex(1);
    steps.clear();

    // While paused, the real-time half second runs out and entry 1 adds no wait of its own. Entry
    // 2 needs game time, which stands still.
    Step(60);
    EXPECT_THAT(steps, ElementsAre("0", "1"));
    Time::SetScale(1);
    // The steps 0 and 1 are the ones from the pause, since the check above read the list without
    // emptying it. Entry 2 needs 0.25 seconds of game time, so it falls between 0.2 and 0.3.
    EXPECT_THAT(StepsWithin(0.2), ElementsAre("0", "1"));
    EXPECT_THAT(StepsWithin(0.1), ElementsAre("2"));
}

TEST_F(MenusTest, RefusalsAreLogged) {
    // A manager with no menus has to refuse an index, a name and a step onward, and leave one
    // error for each.
    menus = Entity::Create("Menus")->AddComponent<GenericMenuManager>();
    menus->ShowMenuByIndex(0);
    menus->ShowMenuByName("Shop");
    menus->NextMenu();
    EXPECT_EQ(menus->CurrentMenuName(), "None");
    for (const char* line :
         {"No menu with index 0", "Menus can't find menu with name Shop", "Menus can't find index of current menu"})
        EXPECT_EQ(TakeLog(LogLevel::Error, line), 1) << line;
}

TEST_F(MenusTest, TheFirstRunComesOnceInALaunch) {
    const std::string yaml = R"(
Scene: !Template
  RunOncePerSession: {OnFirstRun: [First.SetActive(true)], OnSubsequentRuns: [Again.SetActive(true)]}
  Children: {First: {Active: false}, Again: {Active: false}})";
    const auto shown = [this] {
        Step(2);
        return std::pair(Scene::FindByPath("First")->ActiveSelf(), Scene::FindByPath("Again")->ActiveSelf());
    };

    LoadSceneYaml(yaml);
    EXPECT_EQ(shown(), std::pair(true, false));
    // A reload stays within the launch and runs the other list of events. `Restart` begins a new
    // launch, after which the scene is loaded afresh and counts as a first run again.
    app->ReloadScene();
    EXPECT_EQ(shown(), std::pair(false, true));
    Restart();
    LoadSceneYaml(yaml);
    EXPECT_EQ(shown(), std::pair(true, false));
}

// Has a name and a description but no picture, so that the widget has to switch its image off.
struct Relic final : Asset, IDisplayable {
    std::string Name() const override { return "Lantern"; }
    std::string Description() const override { return "It burns."; }
    Ref<Sprite> Image() const override { return {}; }
};

TEST_F(MenusTest, WidgetsShowCopyClickAndPulse) {
    // The scene below refers to this asset by name, so it must exist before the scene is loaded.
    Resources::Create<Relic>("Relic");
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Item:
      BasicUIDisplayable: {Displayable: Relic, nameLabel: Name, descriptionLabel: Text, image: Icon}
      CopyText: {TextToCopyFrom: Name, TextToCopyTo: Echo, copyInUpdate: true}
      ClickButton: {}
      Button: {OnClick: [self.PlayScale]}
      UIScalePulse: {targetScale: 2}
      Children: {Name: {Label: {}}, Text: {Label: {}}, Echo: {Label: {}}, Icon: {Image: {}}})");
    EXPECT_EQ(At<Label>("Echo")->Text(), "Lantern");
    EXPECT_EQ(At<Label>("Text")->Text(), "It burns.");
    EXPECT_FALSE(At<Image>("Icon")->Enabled());
    // Clearing the displayable empties the name label. The echo copies that label in its update,
    // so it follows only after a frame.
    At<BasicUIDisplayable>("Item")->SetDisplayable({});
    Step();
    EXPECT_EQ(At<Label>("Echo")->Text(), "");

    // The click goes through the button's `OnClick` to `PlayScale`. After 30 frames the scale is
    // half way from 1 to 2, and a second click at that point must still end at exactly 2.
    At<ClickButton>("Item")->Click();
    Step(30);
    EXPECT_NEAR(At<Transform>("Item")->LocalScale().x, 1.5, 0.01);
    At<ClickButton>("Item")->Click();
    Step(35);
    EXPECT_EQ(At<Transform>("Item")->LocalScale().x, 2);
}

using TitleScreenTest = GameTest;

TEST_F(TitleScreenTest, LeadsToTheCreditsAndBackAndQuitsInAnyWindow) {
    Launch();
    // One wide window and one of 4:3. The second round and the final tap on Quit work only if Back
    // has brought the title up again.
    for (const Vec2& size : {Vec2(1600, 720), Vec2(1024, 768)}) {
        Screen::Resize(size);
        Tap("TitleScreen/Credits");
        StepSeconds(0.5);
        EXPECT_FALSE(CanTap("TitleScreen/Quit"));
        Tap("CreditsScreen/Back");
    }
    Tap("TitleScreen/Quit");
    EXPECT_TRUE(app->QuitRequested());
}

} // namespace
