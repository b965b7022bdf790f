#include "engine/platform/FrameLoop.h"

#include <algorithm>

#include "engine/Application.h"

using Seconds = std::chrono::duration<double>;

void FrameLoop::Run(Application& app) {
    while (!app.QuitRequested()) Turn(app);
}

void FrameLoop::Turn(Application& app) {
    if (!device.IsShown()) return StayAway(app);

    const int hertz = RefreshRate();
    const Clock::duration period = PeriodOf(hertz);
    if (!started) nextFrame = device.Now();
    // The rate comes in whole hertz, and the display may refresh up to one hertz faster than that. A swap that waits
    // for it hands back the frame a little before the beat, and sleeping out that little would miss the display's next
    // refresh: such a frame begins at once, and the beat moves to it. Frames begin no more often than one hertz over.
    if (device.Now() < nextFrame - (period - PeriodOf(hertz + 1))) device.SleepUntil(nextFrame);
    else nextFrame = std::min(nextFrame, device.Now());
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

int FrameLoop::RefreshRate() const {
    const int reported = device.RefreshRate();
    return reported > 0 ? reported : AssumedRefreshRate;
}

FrameLoop::Clock::duration FrameLoop::PeriodOf(int hertz) {
    return std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / hertz));
}
