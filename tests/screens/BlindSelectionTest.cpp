/*
 * Plays the blind selection screen by tapping scene paths, then reads the outcome from the
 * widgets, the generated matches and the money. Tests set up the run first and call ShowBlinds
 * afterwards, which opens the screen and waits until it has settled. Matches 0 and 2 belong to the
 * small and the boss blind, so a change to one of them can be checked on its own entry. The last
 * test leaves this screen and follows a gambit icon within a match.
 */
#include "cards/blinds/Blind.h"
#include "cards/blinds/BlindsSetupDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "presentation/widgets/WarningScreen.h"
#include "screens/blinds/GambitDisplay.h"
#include "screens/blinds/MatchOptionEntry.h"
#include "support/game/RulesTest.h"

class BlindSelectionTest : public RulesTest {
protected:
    void ShowBlinds() {
        game->ShowMatchSelectMenu();
        StepSeconds(2.5);
    }
    // Looks at the whole chain of parents, so a widget in a hidden panel counts as hidden. The
    // path has to exist.
    static bool IsShown(std::string_view path) { return Scene::FindByPath(path)->ActiveInHierarchy(); }
};

TEST_F(BlindSelectionTest, OnlyTheNextBlindCanBeFoughtAndTheBossCannotBeSkipped) {
    StartRun();
    ShowBlinds();
    EXPECT_FALSE(CanTap("BigBlind/Fight"));
    Tap("SmallBlind/Skip");
    EXPECT_TRUE(IsShown("SmallBlind/Skipped"));
    EXPECT_FALSE(CanTap("SmallBlind/Fight"));
    EXPECT_FALSE(CanTap("BossBlind/Fight"));

    // The skip has made this entry the next one. Giving it a boss shows that the ban on skipping
    // follows the blind and not its place in the row.
    At<MatchOptionEntry>("BigBlind")->ChangeBlind(Named<Blind>("RulesBoss"));
    ShowBlinds();
    EXPECT_TRUE(CanTap("BigBlind/Fight"));
    EXPECT_FALSE(CanTap("BigBlind/Skip"));
}

TEST_F(BlindSelectionTest, AFightStartedRightAfterASkipIsNotCoveredByTheLateAppearance) {
    StartRun();
    ShowBlinds();
    Tap("SmallBlind/Skip");
    // No time is stepped between the two taps, so the big blind's appearance is still pending when
    // the fight begins. The three seconds below give it the chance to show up wrongly.
    Tap("BigBlind/Fight");
    StepSeconds(3);
    EXPECT_EQ(At<Animator>("BlindSelectScreen")->CurrentStateName(), "Disappear");
    EXPECT_FALSE(IsShown("BigBlind"));
}

TEST_F(BlindSelectionTest, AGambitIsTakenOnlyWhenItIsAffordableAndSwitchedOn) {
    StartRun("Dare: !GambitDefinition {Id: 9100, cost: 4}");
    game->GeneratedMatches[0]->gambit = Named<GambitDefinition>("Dare");
    game->AllowedDebt = 0;
    // One short of the cost of 4 with no debt allowed, hence the $1 in the warning.
    game->SetMoney(3);
    ShowBlinds();
    EXPECT_FALSE(IsShown("BigBlind/Gambit"));
    EXPECT_FALSE(CanTap("SmallBlind/Gambit"));
    // Out of reach, a tap says what is missing.
    finger.Press(PointerDriver::CenterOf(Scene::FindByPath("SmallBlind/Gambit")));
    finger.Release();
    Step(3);
    const auto said = [](std::string_view text) {
        return std::ranges::any_of(Scene::FindAll<Label>(), [&](const Ref<Label>& label) {
            return label->IsActiveAndEnabled() && label->GetComponentInParent<WarningScreen>() && label->Text() == text;
        });
    };
    EXPECT_TRUE(said("You need $1 more."));
    EXPECT_FALSE(At<MatchOptionEntry>("SmallBlind")->TakesGambit());

    game->SetMoney(5);
    Step();
    Tap("SmallBlind/Gambit");
    Tap("SmallBlind/Fight");
    EXPECT_EQ(match->Gambit(), Named<GambitDefinition>("Dare"));
    // 5 less the cost of 4. The earlier tap, which was refused, took nothing.
    EXPECT_EQ(game->Money(), 1);
}

TEST_F(BlindSelectionTest, ABossRerollChangesTheRunsBossAndIsPaidEvenWhenThereIsNoOther) {
    LaunchRules(R"(
OtherBoss: !Blind {Id: 9100, EnemyVisualTemplate: CairnWarden, UIDisplayTemplate: Portrait}
TwoBosses: !BlindsSetupDefinition
  {AnteDefinitions: [{RequiredScore: 1}], SmallBlinds: [RulesBlind], BigBlinds: [RulesBlind], BossBlinds: [RulesBoss, OtherBoss], FinalBossAntes: []}
)");
    // Has to be in place before StartRun, so that the run draws its boss from these two.
    game->StandardBlindsSetup = Named<BlindsSetupDefinition>("TwoBosses");
    StartRun();
    ShowBlinds();
    EXPECT_FALSE(IsShown("BossBlind/RerollBoss"));

    game->CanRerollBossBlinds = true;
    game->BossBlindRerollCost = 10;
    game->AllowedDebt = 5;
    // With a debt of 5 allowed, 15 pays for exactly two rerolls at 10: 15, 5, -5. A third would
    // end at -15, so the button goes dead.
    game->SetMoney(15);
    ShowBlinds();
    const Ref<Blind> first = game->GeneratedMatches[2]->blind;
    Tap("BossBlind/RerollBoss");
    const Ref<Blind> second = game->GeneratedMatches[2]->blind;
    EXPECT_NE(second, first);
    Tap("BossBlind/RerollBoss");
    // Both bosses have had their turn, so the second reroll keeps the present one and still costs
    // 10.
    EXPECT_EQ(game->GeneratedMatches[2]->blind, second);
    EXPECT_EQ(game->Money(), -5);
    Step();
    EXPECT_FALSE(CanTap("BossBlind/RerollBoss"));
}

TEST_F(BlindSelectionTest, HealthIsGroupedUpToABillionAndScientificBeyond) {
    StartRun();
    const Ref<Blind> blind = Named<Blind>("RulesBlind");
    // A multiplier of 1 stands for a million health, so 3000 makes three billion and passes the
    // limit for grouped digits. Zero is written in scientific form too.
    for (const auto& [multiplier, text] : {std::pair{1.0f, "1,000,000"}, {3000.0f, "3E+9"}, {0.0f, "0E+0"}}) {
        blind->RequiredScoreMultiplier = multiplier;
        At<MatchOptionEntry>("SmallBlind")->ChangeBlind(blind);
        EXPECT_EQ(At<Label>("SmallBlind/Health/Value")->Text(), text);
    }
}

TEST_F(BlindSelectionTest, TheGambitIconHoldsUpScoringOnlyForAPopup) {
    StartMatchWith("Dare: !GambitDefinition {Id: 9100}", "RulesBlind", "Dare");
    const Ref<GambitDisplay> icon = At<GambitDisplay>("MatchGambit");
    EXPECT_FALSE(match->StartRoutine(icon->OnTrigger("", Color::Red(), {})).IsRunning());

    // A clear colour would make the text invisible, and the popup is expected to turn it white.
    const RoutineHandle trigger = match->StartRoutine(icon->OnTrigger("x2", Color::Clear(), {}));
    const Ref<Label> popup = icon->GetTransform()->Children().back()->GetComponent<Label>();
    EXPECT_EQ(popup->Text(), "x2");
    EXPECT_EQ(popup->GetColor(), Color::White());
    // The popup is gone by 0.9 seconds while the routine still runs, and by 1.1 seconds that has
    // ended too. Scoring is thus held slightly longer than the popup lives.
    StepSeconds(0.9);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(trigger.IsRunning());
    StepSeconds(0.2);
    EXPECT_FALSE(trigger.IsRunning());
}
