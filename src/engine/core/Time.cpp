/*
 * Keeps the clocks in one per-launch service: Advance moves them on together and the getters read
 * them, so times and deltas hold still between two calls of Advance.
 */
#include "engine/core/Time.h"

#include "engine/core/Services.h"

namespace Time {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

} // namespace

float Delta() { return Service<Clocks>().delta; }
float RealDelta() { return Service<Clocks>().realDelta; }
double Now() { return Service<Clocks>().now; }
double RealNow() { return Service<Clocks>().realNow; }
std::int64_t FrameCount() { return Service<Clocks>().frame; }
float Scale() { return Service<Clocks>().scale; }
// NaN fails the comparison as well, and so becomes 0.
void SetScale(float scale) { Service<Clocks>().scale = scale > 0 ? scale : 0; }

void Advance(double realSeconds) {
    Clocks& clocks = Service<Clocks>();
    // At a scale of 0.5, a step of 0.02 seconds adds 0.01 to the scaled clock and 0.02 to the real
    // one.
    const double seconds = realSeconds * clocks.scale;
    clocks.now += seconds;
    clocks.realNow += realSeconds;
    clocks.delta = static_cast<float>(seconds);
    clocks.realDelta = static_cast<float>(realSeconds);
    ++clocks.frame;
}

} // namespace Time
