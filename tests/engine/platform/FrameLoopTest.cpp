#include "engine/platform/FrameLoop.h"

#include <random>

#include "support/engine/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using Clock = FrameLoop::Clock;

/// A device with a clock of its own, which moves only when the loop sleeps or a frame takes time.
class FakeDevice final : public FrameLoop::Device {
public:
    Clock::time_point now{};
    int hertz = 0;
    /// What drawing a frame costs, or how long the swap waits for the display.
    Clock::duration frameWork = 1ms;
    /// Set for a swap that waits for the display's next refresh, which comes this often.
    std::optional<Clock::duration> refreshEvery;
    /// Such a swap hands the frame back up to this much before or after the refresh.
    Clock::duration swapJitter{};
    /// A sleep ends up to this much after the moment it was asked for, as a real one does by a few tens of µs.
    Clock::duration sleepOverrun{};
    /// The next sleep alone ends this much later still.
    Clock::duration sleepLateOnce{};
    std::minstd_rand jitter;
    Clock::time_point quitAt = Clock::time_point::max();
    /// While set, the game is out of sight until the clock passes it.
    std::optional<Clock::time_point> hiddenUntil;
    std::vector<std::string> calls;
    int sleeps = 0;

    Clock::time_point Now() const override { return now; }
    void SleepUntil(Clock::time_point moment) override {
        ++sleeps;
        now = std::max(now, moment + Clock::duration(Late({}, sleepOverrun)) + std::exchange(sleepLateOnce, {}));
    }
    /// Somewhere within [from, to].
    Clock::rep Late(Clock::duration from, Clock::duration to) {
        return std::uniform_int_distribution<Clock::rep>(from.count(), to.count())(jitter);
    }
    void HandleEvents() override {
        if (now >= quitAt) Application::Current().Quit();
    }
    void AwaitEvents() override {
        calls.emplace_back("await");
        now += 10s;
        HandleEvents();
    }
    bool IsShown() const override { return !hiddenUntil || now >= *hiddenUntil; }
    int RefreshRate() const override { return hertz; }
    void SetSoundPaused(bool paused) override { calls.emplace_back(paused ? "pause" : "resume"); }
};

/// A loop on a fake device, which notes when each frame is drawn.
struct Pacing {
    explicit Pacing(int hertz) {
        device.hertz = hertz;
        Application::Current().OnPhase(FramePhase::Draw, [this] {
            drawnAt.push_back(device.now);
            device.now += device.frameWork;
            if (const auto every = device.refreshEvery) {
                device.now = Clock::time_point((device.now.time_since_epoch() / *every + 1) * *every) +
                             Clock::duration(device.Late(-device.swapJitter, device.swapJitter));
            }
        });
    }

    /// Frames begun within [from, to).
    int FramesBetween(Clock::duration from, Clock::duration to) const {
        return static_cast<int>(std::ranges::count_if(drawnAt, [&](Clock::time_point at) {
            return at >= Clock::time_point(from) && at < Clock::time_point(to);
        }));
    }

    /// Until the game is asked to quit, which it cannot take back.
    void RunFor(Clock::duration length) {
        device.quitAt = device.now + length;
        loop.Run(Application::Current());
    }
    /// For a while, after which the game goes on.
    void TurnFor(Clock::duration length) {
        for (const Clock::time_point until = device.now + length; device.now < until;)
            loop.Turn(Application::Current());
    }

    FakeDevice device;
    FrameLoop loop{device};
    std::vector<Clock::time_point> drawnAt;
};

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, DrawsAsOftenAsTheDisplayRefreshesWhenTheSwapDoesNotWait) {
    const std::pair<int, int> rates[] = {{0, 60}, {30, 30}, {60, 60}, {144, 144}};
    for (const auto [reported, expected] : rates) {
        SCOPED_TRACE(reported);
        Restart();
        Pacing pacing(reported);
        pacing.device.sleepOverrun = 150us;
        pacing.RunFor(3s);
        EXPECT_NEAR(pacing.FramesBetween(1s, 2s), expected, 1);
        EXPECT_NEAR(pacing.FramesBetween(2s, 3s), expected, 1);
        EXPECT_GE(pacing.device.sleeps, 3 * expected - 1) << "it waits by sleeping, once a frame";
    }
}

TEST_F(FrameLoopTest, ASwapThatWaitsShowsAFrameAtEveryRefreshOfADisplaySlightlyFasterThanItSays) {
    // A whole number of hertz, rounded or cut down from the display's own rate.
    const std::pair<int, double> displays[] = {{59, 59.94},   {60, 60.4}, {119, 119.88},
                                               {143, 143.98}, {60, 60},   {144, 143.98}};
    for (const auto [reported, actual] : displays) {
        SCOPED_TRACE(reported);
        Restart();
        Pacing pacing(reported);
        pacing.device.refreshEvery =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / actual));
        pacing.device.frameWork =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.6 / actual));
        pacing.device.swapJitter = 100us;
        pacing.RunFor(11s);
        EXPECT_NEAR(pacing.FramesBetween(1s, 11s), 10 * actual, 1);
    }
}

TEST_F(FrameLoopTest, AFrameThatTakesNearlyAPeriodOfItsOwnDoesNotRaiseTheRateOverOneHertzMore) {
    for (const Clock::duration work : {15000us, 16400us, 16600us}) {
        SCOPED_TRACE(work.count());
        Restart();
        Pacing pacing(60);
        pacing.device.frameWork = work;
        pacing.RunFor(11s);
        EXPECT_LE(pacing.FramesBetween(1s, 11s), 610);
    }
}

TEST_F(FrameLoopTest, ADisplayThatWaitsSetsThePaceAndTheLoopAddsNoWaitOfItsOwn) {
    Pacing pacing(60);
    pacing.device.frameWork = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    pacing.RunFor(2s);
    EXPECT_EQ(pacing.FramesBetween(1s, 2s), 60);
    EXPECT_EQ(pacing.device.sleeps, 0);
}

TEST_F(FrameLoopTest, ASleepThatEndsWellPastTheBeatStartsItAgainFromWhenTheFrameBegan) {
    Pacing pacing(60);
    pacing.TurnFor(1s);
    const std::size_t late = pacing.drawnAt.size();
    pacing.device.sleepLateOnce = 6ms;
    pacing.RunFor(100ms);
    ASSERT_GT(pacing.drawnAt.size(), late + 1);
    EXPECT_GE(pacing.drawnAt[late + 1] - pacing.drawnAt[late], 16666us) << "the next frame does not make up for it";
}

TEST_F(FrameLoopTest, AfterAStallTheFramesKeepTheirPaceInsteadOfCatchingUp) {
    Pacing pacing(60);
    pacing.TurnFor(1s);
    pacing.device.now += 500ms;
    const auto since = pacing.device.now - Clock::time_point();
    pacing.RunFor(1s);
    EXPECT_LE(pacing.FramesBetween(since, since + 100ms), 7);
    // And the game is told of at most a tenth of a second of it, so that it does not leap ahead.
    const double lastBegan = std::chrono::duration<double>(pacing.drawnAt.back().time_since_epoch()).count();
    EXPECT_LE(Time::RealNow(), lastBegan - 0.5 + 0.1 + 1e-6);
}

TEST_F(FrameLoopTest, OutOfSightNothingIsSteppedOrDrawnAndTheGameGoesOnWhereItWas) {
    Pacing pacing(60);
    FakeDevice& device = pacing.device;
    for (int frame = 0; frame < 60; ++frame) pacing.loop.Turn(*app);
    const std::int64_t frames = Time::FrameCount();
    const double gameTime = Time::Now();

    device.hiddenUntil = device.now + 1h;
    const std::size_t drawn = pacing.drawnAt.size();
    pacing.loop.Turn(*app);
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_EQ(pacing.drawnAt.size(), drawn);
    EXPECT_EQ(device.calls.front(), "pause");
    EXPECT_EQ(device.calls.back(), "resume");
    EXPECT_EQ(std::ranges::count(device.calls, "await"), 360) << "one wait for each event, every ten seconds";

    pacing.loop.Turn(*app);
    pacing.loop.Turn(*app);
    EXPECT_EQ(Time::FrameCount(), frames + 2);
    EXPECT_NEAR(Time::Now(), gameTime + 1.0 / 60, 1e-4) << "the hour away is not game time";
}

TEST_F(FrameLoopTest, AQuitWhileOutOfSightEndsTheLoop) {
    Pacing pacing(60);
    pacing.device.hiddenUntil = Clock::time_point::max();
    pacing.RunFor(1min);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(pacing.device.calls.back(), "resume");
}

} // namespace
