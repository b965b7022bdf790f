#include "engine/platform/DrawPacing.h"

#include <algorithm>
#include <utility>

#include "engine/core/Services.h"

namespace {

// A frame of a 240 Hz display: a frame that comes a little early at the calm rate is still drawn, rather than one
// frame of the display later.
constexpr double Tolerance = 1.0 / 240;
// The rate rises again no faster than this in each measured stretch, so that it settles rather than swings.
constexpr double LargestRise = 1.25;
// Aims a little under the budget, so that the noise of one stretch does not take it over.
constexpr double Margin = 0.9;

} // namespace

DrawPacing& DrawPacing::Current() { return Service<DrawPacing>(); }

bool DrawPacing::ShouldDraw(double now, double processorSeconds) {
    if (std::exchange(stirred, false)) lastStir = now;
    if (now - lastStir < LingerSeconds) {
        measuring = false;
        lastDrawn = now;
        return true;
    }
    Measure(now, processorSeconds);
    if (now - lastDrawn < 1 / idleRate - Tolerance) return false;
    lastDrawn = now;
    return true;
}

void DrawPacing::Measure(double now, double processorSeconds) {
    if (!measuring) {
        measuring = true;
        measuredFrom = now;
        processorAtStart = processorSeconds;
        return;
    }
    const double length = now - measuredFrom;
    if (length < MeasuredSeconds) return;
    const double cores = (processorSeconds - processorAtStart) / length;
    // What the game does besides drawing costs little, so its use grows with the rate.
    const double fitting = cores > 0 ? idleRate * IdleBudget * Margin / cores : IdleRate;
    idleRate = std::clamp(std::min(fitting, idleRate * LargestRise), SlowestIdleRate, IdleRate);
    measuredFrom = now;
    processorAtStart = processorSeconds;
}
