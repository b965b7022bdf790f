#include "engine/platform/DrawPacing.h"

#include "../ui/InterfaceTest.h"
#include "engine/animation/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "support/engine/EngineTest.h"

namespace {

constexpr double Frame = 1.0 / 60;

/// A pacing on a clock of its own, at 60 frames a second, where each drawn frame costs the processor `cost` seconds.
struct Paced {
    DrawPacing pacing;
    double now = 0;
    double processor = 0;
    double cost = 0.001;

    /// Frames drawn in that many seconds.
    int Run(double seconds, bool stirred = false) {
        int drawn = 0;
        for (const double end = now + seconds - Frame / 2; now < end; now += Frame) {
            if (stirred) pacing.Stir();
            if (pacing.ShouldDraw(now, processor)) {
                ++drawn;
                processor += cost;
            }
        }
        return drawn;
    }
};

TEST(DrawPacingTest, DrawsEveryFrameOfMotionAndIdleScreensAtACalmRate) {
    Paced paced;
    EXPECT_EQ(paced.Run(2, true), 120);
    // The moment after the last motion is still drawn in full, then the screen calms down.
    EXPECT_EQ(paced.Run(DrawPacing::LingerSeconds), 60);
    EXPECT_EQ(paced.Run(3), 90);

    // A touch on an idle screen is drawn at once, not at the next calm beat.
    paced.pacing.Stir();
    EXPECT_TRUE(paced.pacing.ShouldDraw(paced.now += Frame, paced.processor));
    EXPECT_TRUE(paced.pacing.ShouldDraw(paced.now += Frame, paced.processor));
}

TEST(DrawPacingTest, ACostlyIdlePictureIsDrawnMoreRarelyToKeepWithinTheBudgetAndRecovers) {
    // Seconds of processor time for each picture, and the frames a second that an idle screen settles at.
    const std::pair<double, double> cases[] = {{0.001, 30}, {0.03, 15}, {0.2, 10}};
    for (const auto [cost, rate] : cases) {
        SCOPED_TRACE(cost);
        Paced paced;
        paced.cost = cost;
        paced.Run(DrawPacing::LingerSeconds + 8);
        const double before = paced.processor;
        const int drawn = paced.Run(4);
        EXPECT_NEAR(drawn / 4.0, rate, 2.5);
        if (rate > DrawPacing::SlowestIdleRate) EXPECT_LE((paced.processor - before) / 4, DrawPacing::IdleBudget);

        // Once drawing is cheap again, so is the screen smooth again.
        paced.cost = 0.001;
        paced.Run(10);
        EXPECT_EQ(paced.Run(2), 60);
    }
}

using DrawPacingInGameTest = EngineTest;

TEST_F(DrawPacingInGameTest, WhatMovesOnPurposeKeepsEveryFrameAndIdleMotionDoesNot) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Embers: {ParticleSystem: {Looping: true, Rate: 20, Lifetime: 2}}
    Burst: {ParticleSystem: {PlayOnActivate: false, Duration: 0.1, Lifetime: 1, Bursts: [{Count: 4}]}}
)");
    // Of the next so many frames, those that would be drawn.
    const auto drawnOf = [&](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            drawn += DrawPacing::Current().ShouldDraw(Time::RealNow(), 0);
        }
        return drawn;
    };
    const std::pair<std::string_view, std::function<void()>> stirs[] = {
        {"a burst", [] { At<ParticleSystem>("Burst")->Play(); }},
        {"a tween", [] { Tweens::Float(Scene::FindByPath("Embers"), 0, 1, 2, [](float) {}); }},
    };
    for (const auto& [name, stir] : stirs) {
        SCOPED_TRACE(name);
        drawnOf(ToInt(60 * (DrawPacing::LingerSeconds + 2.5)));
        EXPECT_EQ(drawnOf(30), 15) << "drifting embers are idle motion";
        stir();
        EXPECT_EQ(drawnOf(30), 30);
    }
}

using DrawPacingOfInterfaceTest = InterfaceTest;

TEST_F(DrawPacingOfInterfaceTest, AFlickedListIsDrawnAtEveryFrameUntilItComesToRest) {
    Show(R"(
View:
  Rect: {Size: [400, 300]}
  ScrollView: {Content: Content}
  Children:
    Content: {Rect: {Anchor: stretch-top, Size: [0, 2000]}, TouchArea: {}})");
    const Ref<ScrollView> view = At<ScrollView>("View");
    Drag(Find("Content"), PointerDriver::CenterOf(Find("View")) + Vec2(0, 300));

    // Unlike a real touch, this flick stirs nothing; the list goes on gliding well after the finger has left.
    int moved = 0, drawn = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        const float before = view->Offset().y;
        Step();
        const bool draws = DrawPacing::Current().ShouldDraw(Time::RealNow(), 0);
        if (view->Offset().y == before) continue;
        ++moved;
        drawn += draws;
    }
    EXPECT_GT(moved / 60.0, DrawPacing::LingerSeconds + 0.2);
    EXPECT_EQ(drawn, moved);
    EXPECT_LT(moved, 60 * 4) << "it comes to rest";
}

} // namespace
