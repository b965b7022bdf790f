// The small scene components that the shipped screens are assembled from, each where the scene puts it.

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/Suit.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/effects/FichaMover.h"
#include "presentation/fighters/FighterVisual.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/notifications/NotificationUI.h"
#include "support/game/RulesTest.h"

namespace {

// Launches the game without starting a match, so a test can look at the title screen first or go
// on to a match or run by itself.
class ScenePlacementsTest : public RulesTest {
protected:
    ScenePlacementsTest() { LaunchRules(); }

    /// What has been placed over the fighters, active or not.
    static std::vector<Ref<Entity>> OverFighters() {
        std::vector<Ref<Entity>> placed;
        for (const Transform* child : Scene::FindByPath("MatchScreen/OverFighters")->GetTransform()->Children())
            placed.push_back(child->GetEntity());
        // Held by reference, so a test can later ask whether an entity has been destroyed.
        return placed;
    }

    // A running total since the source was created. Tests that care about one moment take the
    // count before it and compare the difference.
    static int HeardFrom(const Ref<Entity>& entity) { return entity->GetComponent<AudioSource>()->PlayCount(); }
};

TEST_F(ScenePlacementsTest, TheLamplighterWalksIntoTheTitleAtLaunchWithFootfallsButNotAfterARun) {
    const Ref<SkeletonAnimation> lamplighter = At<SkeletonAnimation>("TitleScreen/Hero/Rig");
    EXPECT_EQ(lamplighter->Current()->Name, "intro");
    // Long enough for the intro to end and hand over to idle.
    StepSeconds(1.2);
    EXPECT_EQ(lamplighter->Current()->Name, "idle");
    EXPECT_EQ(HeardFrom(lamplighter->GetEntity()), 3);

    game->ReloadScene();
    Step(3);
    // The rig is looked up anew, since the reload replaced the scene that the earlier reference
    // belonged to. Three steps after loading an intro would still be playing, so "idle" means that
    // it was skipped.
    EXPECT_EQ(At<SkeletonAnimation>("TitleScreen/Hero/Rig")->Current()->Name, "idle");
}

TEST_F(ScenePlacementsTest, TheCreditsCarryTheTitlesBuildLine) {
    // Read from the title, so the test holds for any build number.
    const std::string build = At<Label>("TitleScreen/Build")->Text();
    EXPECT_THAT(build, testing::StartsWith("v"));
    Tap("Extras/Credits");
    StepSeconds(0.5);
    EXPECT_EQ(At<Label>("CreditsScreen/Build")->Text(), build);
}

TEST_F(ScenePlacementsTest, AFigureIsLeftOutAtZeroAndPulsesInWhenAHandGivesItAValue) {
    StartMatch();
    SetHand("2H 5H 5H 9H KH 3C");
    StepSeconds(0.5);
    const Ref<Label> score = At<Label>("ScoreBox/Figure");
    // With nothing selected the score is 0 and the figure is hidden.
    EXPECT_FALSE(score->Enabled());

    Select("5H 5H");
    // A few frames in, while the figure is still enlarged. Half a second later it is back to its
    // normal size.
    Step(6);
    EXPECT_TRUE(score->Enabled());
    EXPECT_GT(score->GetTransform()->LocalScale().x, 1.2f);
    StepSeconds(0.5);
    EXPECT_EQ(score->Text(), "20");
    EXPECT_FLOAT_EQ(score->GetTransform()->LocalScale().x, 1);
}

TEST_F(ScenePlacementsTest, EveryFigureOfTheScorePlatePulsesWhenAHandChangesIt) {
    StartMatch();
    SetHand("2H 5H 5H 9H KH 3C");
    StepSeconds(1);
    // Steps through 20 frames and keeps the largest scale seen, so it doesn't matter in which
    // frame the pulse peaks. An empty second argument skips the check of the text that the figure
    // starts from.
    const auto pulses = [this](std::string_view figure, std::string_view from) {
        const Ref<Label> label = At<Label>(figure);
        if (!from.empty()) EXPECT_EQ(label->Text(), from) << figure;
        float largest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            largest = std::max(largest, label->GetTransform()->LocalScale().x);
        }
        return largest > 1.2f;
    };
    // A pair raises the multiplier from 1, where it rests, as well as the score from 0.
    Select("5H 5H");
    EXPECT_TRUE(pulses("MultiplierBox/Figure", "1"));
    // Lets the first pulse die down, or it could be mistaken for the next one.
    StepSeconds(1);
    // And a flush changes both again.
    Select("2H 9H KH");
    // The pair stays selected, so these three cards make it five hearts.
    EXPECT_TRUE(pulses("ScoreBox/Figure", ""));
}

TEST_F(ScenePlacementsTest, FightersAreHeardToLandSwingAndStepFromTheirAnimations) {
    StartMatch();
    const Ref<Entity> enemy = match->EnemyVisual->GetEntity();
    const Ref<Entity> hero = match->PlayerVisual->GetEntity();
    // The baseline for the count at the end, which must not include the landing.
    const int landed = HeardFrom(enemy);
    EXPECT_EQ(landed, 1) << "its landing from the intro";
    EXPECT_EQ(HeardFrom(hero), 3) << "three steps into the hall";

    // Out of plays, the enemy swings and lunges.
    for (int play = 0; play < 3; ++play) PlayHand("2C");
    // One sound for the swing and one for the lunge. They come from the animations, so a clip that
    // lost its sound events would fail here.
    EXPECT_EQ(HeardFrom(enemy), landed + 2);
}

TEST_F(ScenePlacementsTest, AVictoriousHeroIsHeardToLandOnceAndThenStandsQuietlyOverTheSpoils) {
    StartMatch();
    const Ref<Entity> hero = match->PlayerVisual->GetEntity();
    WinMatch();
    // Counted from after the win, so the sounds of the fight itself stay out.
    const int before = HeardFrom(hero);
    StepSeconds(4.5);
    // Still the victory animation after 4.5 s, so the hero doesn't drop back to idle while the
    // spoils are shown.
    EXPECT_EQ(match->PlayerVisual->GetComponent<SkeletonAnimation>()->Current()->Name, "victory");
    // The landing of the hop, and at most the next lap's.
    EXPECT_GE(HeardFrom(hero) - before, 1);
    EXPECT_LE(HeardFrom(hero) - before, 2);
}

TEST_F(ScenePlacementsTest, TheLanternsLightGoesAlongTheWallWithItFromBlindToBlind) {
    StartRun();
    // Until the blinds have come in, and the lantern has been called to the small one.
    StepSeconds(5);
    const Ref<Transform> light = At<Transform>("Blinds/LanternLight");
    const Ref<Transform> lantern = At<Transform>("Blinds/Token/Lantern");
    // Kept to prove at the end that the light has travelled. Two objects standing still would pass
    // the comparison in the loop too.
    const float start = light->Position().x;
    At<FichaMover>("Blinds/Token")->MoveToSlot(2);
    // Half a second of the walk, at most a frame's step behind.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_NEAR(light->Position().x, lantern->Position().x, 0.2f);
    }
    EXPECT_GT(light->Position().x - start, 2);
    // Behind the blinds, whose panels it lights from behind.
    EXPECT_LT(light->SiblingIndex(), At<Transform>("Blinds/SmallBlind")->SiblingIndex());
}

TEST_F(ScenePlacementsTest, ATellingBlowMarksTheEnemyUntilTheNextHand) {
    StartMatch();
    // Doubles hearts before the hand is played, which makes the pair of fives a telling blow.
    match->suitMultipliers = {{Named<Suit>("Hearts"), 2}};
    SetHand("2H 5H 5H 9H KH 3C");
    Select("5H 5H");
    match->PlaySelectedCards();
    ASSERT_TRUE(StepUntil([] { return Scene::FindByPath("MatchScreen/CriticalHit")->ActiveSelf(); }));
    // Waited for separately, as the mark need not appear in the same frame as the banner.
    ASSERT_TRUE(StepUntil([&] { return !OverFighters().empty(); }));
    const Ref<Entity> mark = OverFighters().front();
    // The search includes inactive children, so the result doesn't depend on whether the image is
    // showing at this moment.
    EXPECT_EQ(mark->GetComponentInChildren<Image>(true)->ObjectName(), "Glow");
    // Runs on until the match is ready for the next hand, by which time the mark must be gone.
    Settle();
    EXPECT_TRUE(OverFighters().empty()) << "taken away as the next hand was dealt";
}

TEST_F(ScenePlacementsTest, AFallenEnemyIsStampedDefeatedUntilThePlayerMovesOnFromTheSpoils) {
    StartMatch();
    WinMatch();
    ASSERT_EQ(OverFighters().size(), 1u);
    const Ref<Entity> stamp = OverFighters().front();
    EXPECT_EQ(stamp->GetComponent<Label>()->Text(), "Defeated");
    // The button can be tapped only once the spoils have come in. The stamp has to last through
    // that wait.
    ASSERT_TRUE(StepUntil([] { return CanTap("Spoils/Continue"); }));
    EXPECT_TRUE(stamp->ActiveInHierarchy());

    Tap("Spoils/Continue");
    Step();
    // A reference to a destroyed entity tests false, so this checks for removal and not just for
    // hiding. The step before it lets the destruction take effect.
    EXPECT_FALSE(stamp);
    // And the next win stamps its own enemy.
    game->PlayNextMatch(false);
    Settle();
    WinMatch();
    // Exactly one again: the new stamp, with none left over from the first win.
    EXPECT_EQ(OverFighters().size(), 1u);
}

TEST_F(ScenePlacementsTest, ATapOnTheHallAroundAnUnlockNoticeWorksItsButton) {
    StartRun();
    // The unlock is recorded first and announced after the reload, which is what brings up the
    // notice.
    PlayerDataManager::Instance()->UnlockCard(Resources::All<CardDefinition>().front());
    game->ReloadScene();
    ASSERT_TRUE(StepUntil([] { return NotificationUI::Instance()->IsShown(); }));
    // Lets the notice finish appearing before it is pressed.
    StepSeconds(1);
    // Pressed by position, so whatever lies on top at the sheet's centre receives the press.
    finger.Press(PointerDriver::CenterOf(Scene::FindByPath("Notice/Sheet")));
    finger.Release();
    StepSeconds(1);
    EXPECT_TRUE(NotificationUI::Instance()->IsShown()) << "the sheet itself is no way out";
    // A corner of the window, far from the sheet.
    finger.Press(Vec2(40));
    finger.Release();
    StepSeconds(1);
    EXPECT_FALSE(NotificationUI::Instance()->IsShown());
}

TEST_F(ScenePlacementsTest, TheRenderModeButtonIsInTheDeveloperPanelOfTheDevelopmentBuildOnly) {
    const Ref<Canvas> canvas = At<Canvas>("Canvas");
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
    // Other builds must not contain the panel at all, and the rest of the test has nothing to work
    // on there.
    if (!Application::IsDevelopmentBuild) {
        EXPECT_FALSE(Scene::FindByPath("DeveloperPanel"));
        return;
    }
    // The window is switched on directly, because its button can't be tapped while it is closed.
    Scene::FindByPath("DeveloperPanel/Window")->SetActive(true);
    Tap("DeveloperPanel/RenderMode");
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::WorldSpace);
    EXPECT_EQ(TakeLog(LogLevel::Info, "Canvas mode changed to: WorldSpace"), 1);
    Tap("DeveloperPanel/RenderMode");
    // The second tap goes back, so the button switches between the two modes.
    EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
}

} // namespace
