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
    // The rate comes in whole hertz, and the display may refresh up to one hertz faster than that; a swap that waits
    // for it also hands the frame back a little early or late. A frame that comes back within a part of a period of
    // the beat therefore begins at once, and only one that comes back well before it (a swap that does not wait) sleeps
    // out the rest.
    const bool early = device.Now() < nextFrame - period / 4;
    if (early) device.SleepUntil(nextFrame);
    const Clock::time_point start = device.Now();
    if (early) {
        // A sleep ends a few tens of microseconds late, and the beat keeps its own step through that, or a loop that
        // sleeps every frame would run slow by as much; a sleep that ends well past the beat starts it again from when
        // the frame really began.
        nextFrame = (start - nextFrame < period / 4 ? nextFrame : start) + period;
    } else if (start < nextFrame) {
        // The beat moves to a frame that begins before it, so that it keeps to a display faster than it says, but by
        // no more than makes it one hertz faster: frames begin no more often than that.
        nextFrame = std::max(start, nextFrame - (period - PeriodOf(hertz + 1))) + period;
    } else {
        // A frame a little late keeps the beat's step, so that the rate holds; one that comes a period or more late
        // moves the beat along with it, so that a slow stretch is not made up for by a burst of frames afterwards.
        nextFrame = (start - nextFrame < period ? nextFrame : start) + period;
    }
    device.HandleEvents();

    const Clock::time_point now = device.Now();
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
