/*
 * Checks what the player sees and hears while a hand is scored: the speedup of time, the counting
 * numbers and the sounds of moving cards. The first test drives ScoringSpeedup by hand, and the
 * others go through a match or its routines. Time scale is shared by the whole game, so several
 * tests check that it is given back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/text/Label.h"
#include "run/match/LabelAnimations.h"
#include "support/game/RulesTest.h"

namespace {

using testing::ElementsAre;
using MatchFeedbackTest = RulesTest;

TEST_F(MatchFeedbackTest, TheSpeedupFollowsItsCurveOnTopOfTheChosenGameSpeed) {
    // The curve rises from 1 to 3 over two seconds of real time. One second in it gives 2, and 2
    // times the chosen speed of 2 is 4.
    const Curve curve = Curve::Linear(0, 1, 2, 3);
    ScoringSpeedup speedup;
    Time::SetScale(2);
    speedup.Start();
    StepSeconds(1);
    speedup.Update(curve);
    EXPECT_NEAR(Time::Scale(), 4, 0.05);

    // A speed set during the speedup becomes the new base. Three seconds in, the curve has ended
    // and holds its last value, so 0.5 × 3 = 1.5.
    Time::SetScale(0.5f);
    StepSeconds(2);
    speedup.Update(curve);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
    speedup.Stop();
    EXPECT_EQ(Time::Scale(), 0.5f);

    speedup.Start();
    Time::SetScale(4);
    speedup.Stop();
    EXPECT_EQ(Time::Scale(), 4) << "a speed chosen in the hand's last frame is kept";
}

TEST_F(MatchFeedbackTest, LeavingInTheMiddleOfAHandRestoresTheGameSpeed) {
    StartMatch();
    SetHand("5C");
    Select("5C");
    match->PlaySelectedCards();
    ASSERT_TRUE(StepUntil([] { return Time::Scale() > 1; }));
    game->ReloadScene();
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MatchFeedbackTest, FiveCardsAndThreeJokersTakeAboutEightSeconds) {
    StartMatchWith("Steady: !JokerDefinition {Id: 9100, Data: {AdditionalFlatMultiplier: 1}}");
    for (int i = 0; i < 3; ++i) Give("Steady");
    SetHand("2H 4H 6H 8H KH 2C 3C 4C");
    const double start = Time::RealNow();
    Play("2H 4H 6H 8H KH");
    EXPECT_NEAR(Time::RealNow() - start, 8, 0.75);
}

TEST_F(MatchFeedbackTest, ANumberCountsInWholeStepsWithARisingTick) {
    LaunchRules();
    const Ref<Label> label = match->scoreTallyDisplay;
    label->SetText("10");
    std::vector<float> pitches;
    const RoutineHandle counting = match->StartRoutine(
        AnimateTextNumberChange(label, {.start = 10, .end = 12.5, .tick = [&](float p) { pitches.push_back(p); }}));
    std::vector<std::string> shown;
    // The text is recorded before the routine is asked whether it still runs, so the final value
    // is caught too.
    ASSERT_TRUE(StepUntil([&] {
        if (shown.empty() || shown.back() != label->Text()) shown.push_back(label->Text());
        return !counting.IsRunning();
    }));
    EXPECT_THAT(shown, ElementsAre("10", "11", "12", "12.5"));
    EXPECT_THAT(pitches, ElementsAre(testing::FloatNear(0.6f, 0.03f), testing::FloatNear(0.8f, 0.03f)));

    // A half that rounds to the even neighbour does not flash a number past the end.
    label->SetText("3");
    // The count to 12.5 could not show this, because 12.5 rounds to 12. 3.5 rounds to 4, which
    // lies past the end.
    const RoutineHandle half = match->StartRoutine(AnimateTextNumberChange(label, {.start = 3, .end = 3.5}));
    shown.clear();
    ASSERT_TRUE(StepUntil([&] {
        if (shown.empty() || shown.back() != label->Text()) shown.push_back(label->Text());
        return !half.IsRunning();
    }));
    EXPECT_THAT(shown, ElementsAre("3", "3.5"));

    // With nothing to count, the routine ends within the call that starts it and still writes the
    // text.
    EXPECT_FALSE(match->StartRoutine(AnimateTextNumberChange(label, {.start = 1.234e15, .end = 1.234e15})).IsRunning());
    EXPECT_EQ(label->Text(), "1.234E+15");
}

TEST_F(MatchFeedbackTest, EachCardThatMovesMakesOneSoundAlsoInLaterMatches) {
    StartMatch();
    // The first match is there to be left behind: if it still answered as well, a move would sound
    // twice in the second.
    WinMatch();
    StartMatch();
    const auto voices = match->GetComponentsInChildren<AudioSource>();
    std::vector<int> before;
    for (const Ref<AudioSource>& voice : voices) before.push_back(voice->PlayCount());

    match->PlaySound(Ref<AudioClip>());
    // There are as many moves as voices, so each voice has to take exactly one turn. The empty
    // clip before them adds to no count.
    for (std::size_t i = 0; i < voices.size(); ++i) match->Deck()->SendCardTo(match->Discard(), 0, true);
    for (std::size_t i = 0; i < voices.size(); ++i) EXPECT_EQ(voices[i]->PlayCount(), before[i] + 1);
}

} // namespace
