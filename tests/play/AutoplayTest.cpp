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
    static const Content content = Content::BesideExecutable();
    RunResult result = PlayRun(content, settings);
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
    EXPECT_GT(Played({.Seed = 6, .Relaunch = true}).Relaunches, 3);
}

TEST(Autoplay, RandomTouchesBreakNothing) { EXPECT_GT(Played({.Seed = 7, .Monkey = true}).MonkeyInputs, 500); }

TEST(Autoplay, OneSeedGivesOneTraceAtAnyFrameRateAndSpeed) {
    const std::vector<std::string> trace = Played({.Seed = 8}).Trace;
    EXPECT_EQ(Played({.Seed = 8, .Step = 1.0 / 30, .Speed = 4}).Trace, trace);
    EXPECT_EQ(Played({.Seed = 8, .Step = 1.0 / 60, .Speed = 3}).Trace, trace);
    EXPECT_NE(Played({.Seed = 9}).Trace, trace);
}

TEST(Autoplay, DecorationChangesNothingInARun) {
    const auto strip = [](const std::string&) {
        RemoveEvery<DancingText, FloatingUI, FichaMover, Dissolve, ClickVFXEmitter2D, TextChangeAnimator,
                    ScreenFader>();
    };
    EXPECT_EQ(Played({.Seed = 10, .OnScreen = strip}).Trace, Played({.Seed = 10}).Trace);
}

} // namespace
