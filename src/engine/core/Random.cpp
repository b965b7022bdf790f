/*
 * Turns a four-word state into integers, floats and doubles, and hands out the seeds for it. The
 * shared generator and two seed counters live in one per-launch service; SeedAll replaces all
 * three at once, while a generator made earlier keeps the state it has. SplitMix steps a counter
 * and scrambles it, which serves both to spread one seed over four words and to draw a row of
 * seeds from one counter.
 */
#include "engine/core/Random.h"

#include <bit>
#include <random>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

namespace {

std::uint64_t SplitMix(std::uint64_t& counter) {
    std::uint64_t z = counter += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

std::uint64_t UnrepeatableSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

struct Seeds {
    Random global{UnrepeatableSeed()};
    std::uint64_t rules = UnrepeatableSeed();
    std::uint64_t decoration = UnrepeatableSeed();
};

} // namespace

// With no Application running there is no counter to draw from, and asking for the service would
// throw.
Random::Random() : Random(Services::Exist() ? SplitMix(Service<Seeds>().decoration) : UnrepeatableSeed()) {}

Random::Random(std::uint64_t seed) {
    for (std::uint32_t& word : state) word = static_cast<std::uint32_t>(SplitMix(seed) >> 32);
}

Random& Random::Global() { return Service<Seeds>().global; }

void Random::SeedAll(std::uint64_t seed) {
    // Braced initializers run from left to right, so the three members take the first, second and
    // third output of the same counter.
    Service<Seeds>() = {.global = Random(SplitMix(seed)), .rules = SplitMix(seed), .decoration = SplitMix(seed)};
}

std::uint64_t Random::NextRulesSeed() { return SplitMix(Service<Seeds>().rules); }

int Random::Range(int min, int maxExclusive) {
    const std::uint64_t draw = Next();
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    // Keeps the upper half of a 64-bit product: for min 2 and maxExclusive 5 the span is 3, so a
    // draw of 0x80000000 gives 1 and the result is 3.
    return static_cast<int>(min + static_cast<std::int64_t>(draw * span >> 32));
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

// A float holds 24 bits exactly, and dividing by the largest 24-bit number is what lets 1 come
// out.
float Random::Value() { return static_cast<float>(Next() >> 8) / 0xffffff; }

double Random::NextDouble() {
    // Uses two draws, 27 bits and then 26, to fill a double's 53. The first has a statement of its
    // own because the operands of | have no fixed order.
    const std::uint64_t high = Next() >> 5;
    return static_cast<double>(high << 26 | Next() >> 6) * 0x1p-53;
}

void Random::SetState(State words) { state = words == State{} ? Random(NextRulesSeed()).state : words; }

std::uint32_t Random::Next() {
    const std::uint32_t result = std::rotl(state[1] * 5, 7) * 9;
    const std::uint32_t shifted = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 11);
    return result;
}

float GradientNoise(float x, float y) {
    // The noise repeats every 256 units, and reducing first keeps large inputs within what it can convert.
    return Clamp01(0.5f + 0.6f * stb_perlin_noise3(std::fmod(x, 256.0f), std::fmod(y, 256.0f), 0, 0, 0, 0));
}
