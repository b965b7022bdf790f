/*
 * Plays whole runs without a person and checks what comes out of them. Played is the way into the
 * game for all the tests here: it hands the settings to PlayRun, requires a run without a fault
 * and with at least one hand, and returns the result. Some tests need no more than that, others
 * look at its counters, and the rest compare the traces of two runs to show what may and may not
 * change a game.
 */
#include <gmock/gmock.h>

#include "autoplay/PlayRun.h"
#include "engine/assets/Content.h"
#include "engine/scene/Scene.h"
#include "presentation/effects/ClickVFXEmitter2D.h"
#include "presentation/effects/FichaMover.h"
#include "presentation/effects/IdleMotion.h"
#include "presentation/effects/MaterialEffects.h"
#include "presentation/widgets/ScreenFader.h"
#include "presentation/widgets/TextChangeAnimator.h"

namespace {

RunResult Played(const RunSettings& settings) {
    // Static, so the content is loaded once and shared by all the runs in the process.
    static const Content content = Content::BesideExecutable();
    RunResult result = PlayRun(content, settings);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; a failed run
    // still hands its result to the caller.
    EXPECT_EQ(result.Fault, "") << "seed " << settings.Seed;
    EXPECT_FALSE(result.Hands.empty());
    return result;
}

template <class... Kinds>
void RemoveEvery() {
    (std::ranges::for_each(Scene::FindAll<Kinds>(true), [](const auto& component) { Destroy(component); }), ...);
}

class EveryKindOfRun : public testing::TestWithParam<RunSettings> {};

TEST_P(EveryKindOfRun, EndsWithoutAFault) { Played(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Autoplay, EveryKindOfRun,
                         testing::Values(RunSettings{.Seed = 1, .Deck = 0, .AllUnlocks = true, .EndlessAntes = 10},
                                         RunSettings{.Seed = 2, .Deck = 2, .Difficulty = 1},
                                         RunSettings{.Seed = 3, .Deck = 3, .Difficulty = 2},
                                         RunSettings{.Seed = 4, .Deck = 4, .Difficulty = 3},
                                         RunSettings{
                                             .Seed = 5, .Dungeon = true, .AllPerks = true, .EndlessAntes = 10}));

TEST(Autoplay, ARunThatIsQuitAndKilledAtRandomResumesAsItWasSaved) {
    // At least four relaunches are required, since a run that was never interrupted would prove
    // nothing about resuming.
    EXPECT_GT(Played({.Seed = 6, .Relaunch = true}).Relaunches, 3);
}

TEST(Autoplay, RandomTouchesBreakNothing) { EXPECT_GT(Played({.Seed = 7, .Monkey = true}).MonkeyInputs, 500); }

/// A run, and runs that must play the same game.
struct SameGame {
    RunSettings first;
    std::vector<RunSettings> again;
};

class OneSeedGivesOneTrace : public testing::TestWithParam<SameGame> {};

TEST_P(OneSeedGivesOneTrace, AndAnotherSeedAnother) {
    RunSettings settings = GetParam().first;
    const std::vector<std::string> trace = Played(settings).Trace;
    for (const RunSettings& again : GetParam().again) EXPECT_EQ(Played(again).Trace, trace) << again.Step;
    // Seed 8 becomes 9 here, and the monkey's 7 becomes 8. Without this check, a trace that is the
    // same for every seed would pass the comparisons above.
    ++settings.Seed;
    EXPECT_NE(Played(settings).Trace, trace);
}

// A monkey's touches fall at other moments at another frame rate, so it plays the same game only at the same one. It
// reaches the bug report, whose packing runs on threads.
INSTANTIATE_TEST_SUITE_P(Autoplay, OneSeedGivesOneTrace,
                         testing::Values(SameGame{{.Seed = 8},
                                                  {{.Seed = 8, .Step = 1.0 / 30, .Speed = 4},
                                                   {.Seed = 8, .Step = 1.0 / 60, .Speed = 3}}},
                                         SameGame{{.Seed = 7, .Monkey = true}, {{.Seed = 7, .Monkey = true}}}));

TEST(Autoplay, DecorationChangesNothingInARun) {
    const auto strip = [](const std::string&) {
        // The screen's name is ignored, so the kinds are removed again at each call, along with
        // what was created since the last one.
        RemoveEvery<DancingText, FloatingUI, FichaMover, Dissolve, ClickVFXEmitter2D, TextChangeAnimator,
                    ScreenFader>();
    };
    EXPECT_EQ(Played({.Seed = 10, .OnScreen = strip}).Trace, Played({.Seed = 10}).Trace);
}

} // namespace
