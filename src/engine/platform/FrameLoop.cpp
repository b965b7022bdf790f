#include "engine/platform/FrameLoop.h"

#include <algorithm>

#include "engine/Application.h"

using Seconds = std::chrono::duration<double>;

void FrameLoop::Run(Application& app) {
    while (!app.QuitRequested()) Turn(app);
}

void FrameLoop::Turn(Application& app) {
    if (!device.IsShown()) return StayAway(app);

    const Clock::duration period = FramePeriod();
    if (!started) nextFrame = device.Now();
    if (device.Now() < nextFrame) device.SleepUntil(nextFrame);
    device.HandleEvents();

    const Clock::time_point now = device.Now();
    // A frame that came late moves the beat along with it, so that a slow stretch is not made up for by a burst of
    // frames afterwards.
    nextFrame = std::max(nextFrame, now - period) + period;
    const double seconds = started ? std::min(Seconds(now - lastFrame).count(), LongestFrame) : 0;
    lastFrame = now;
    started = true;
    app.Step(seconds);
}

/// Draws nothing and steps nothing, so that the game's time stands still: a routine or a tween goes on from where it
/// was, as if the time away had not passed.
void FrameLoop::StayAway(const Application& app) {
    device.SetSoundPaused(true);
    while (!device.IsShown() && !app.QuitRequested()) device.AwaitEvents();
    device.SetSoundPaused(false);
    started = false;
}

FrameLoop::Clock::duration FrameLoop::FramePeriod() const {
    const int hertz = device.RefreshRate() > 0 ? device.RefreshRate() : AssumedRefreshRate;
    return std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / hertz));
}
