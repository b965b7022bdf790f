/*
 * Runs tweens on a transform frame by frame and checks their values, callbacks and endings. Sixty
 * frames make one second of unscaled time, so the frame counts below convert directly into
 * progress. The tests cover the ways a tween can stop: reaching its end, being completed, killed,
 * replaced by a later one, or losing its target.
 */
#include "engine/animation/Tween.h"

#include "support/engine/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Transform> target = Entity::Create("Target")->GetTransform();
};

// The tween is taken by value so that the coroutine's frame keeps its own copy across the
// suspension. The flag is only pointed to and must outlive the routine.
Routine AwaitThenSet(Tween tween, bool* done) {
    co_await tween;
    *done = true;
}

TEST(EaseTest, GivesTheUsualCurves) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.015625f}, {Ease::OutCubic, 0.578125f},
        {Ease::InOutSine, 0.14645f}, {Ease::InBack, -0.06414f},  {Ease::OutBack, 0.81741f}};
    for (const auto& [ease, expected] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4);
}

TEST_F(TweenTest, RunsInScaledTimeEndsExactlyAndCanBeAwaited) {
    int completions = 0;
    bool awaited = false;
    const Tween tween = Tweens::Scale(target, Vec3(0.3f), 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    target->StartRoutine(AwaitThenSet(tween, &awaited));

    Time::SetScale(2);
    Step(15);
    // At double speed 15 frames are 0.5 s of tween time: halfway from 1 to 0.3 is 0.65.
    EXPECT_NEAR(target->LocalScale().x, 0.65f, 1e-4);
    EXPECT_FALSE(awaited);
    Step(20);
    EXPECT_EQ(target->LocalScale(), Vec3(0.3f));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(awaited);
}

TEST_F(TweenTest, OnlyCompletingJumpsToTheEndAndCallsBack) {
    int value = 0;
    int completions = 0;
    const auto count = [&] {
        Tweens::Int(target, 0, 100, 1, [&](int now) { value = now; }).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
        Step(30);
    };

    count();
    Tweens::Kill(target);
    Step(60);
    EXPECT_EQ(std::pair(value, completions), std::pair(50, 0));

    count();
    Tweens::Complete(target);
    EXPECT_EQ(std::pair(value, completions), std::pair(100, 1));

    count();
    Destroy(target->GetEntity());
    Step(60);
    // The tween stood near 50 when its target was destroyed; the bound leaves room for a few
    // frames, not for the whole second.
    EXPECT_LT(value, 55);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALaterTweenOfAPropertyTakesOver) {
    Tweens::Scale(target, Vec3(5), 1);
    Tweens::LocalMove(target, Vec3(7), 1);
    Step(10);
    Tweens::Scale(target, Vec3(2), 0.1f);
    // By now the first scale tween would have run its full second and written 5, so a result of 2
    // shows that it was stopped, not merely overwritten for a while.
    Step(70);
    EXPECT_EQ(target->LocalScale(), Vec3(2));
    EXPECT_EQ(target->LocalPosition(), Vec3(7));
}

TEST_F(TweenTest, PunchesSwingBothWaysAndNeverDriftEvenWhenTheyOverlap) {
    target->SetLocalPosition({0, 10, 0});
    Tweens::PunchPosition(target, {0, 40, 0}, 1, 4);
    std::vector<float> heights;
    for (int frame = 0; frame < 30; ++frame, Step()) heights.push_back(target->LocalPosition().y);
    EXPECT_NEAR(std::ranges::max(heights), 50, 1);
    EXPECT_NEAR(std::ranges::min(heights), -20, 1);

    // Starts while the first punch is still under way. After 20 more frames that one would have 10
    // of its 60 left, yet the target must be back exactly at its rest height of 10, not at the
    // height where the second began.
    Tweens::PunchPosition(target, {0, 40, 0}, 0.2f);
    Step(20);
    EXPECT_EQ(target->LocalPosition(), Vec3(0, 10, 0));
}

} // namespace
