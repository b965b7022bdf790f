#pragma once

#include <array>
#include <cstdint>

/// A xoshiro128** generator. The rules share `Random::Global()`; decoration makes generators of its own.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    /// Seeded unrepeatably, unless `SeedAll` has made this launch repeatable.
    Random();
    explicit Random(std::uint64_t seed);

    /// The one stream that a run's decisions come from, and that the run save stores.
    static Random& Global();
    /// Seeds the global generator, and every generator that is made without a seed from now on.
    static void SeedAll(std::uint64_t seed);
    /// A seed for a generator that affects play outside the global stream. After `SeedAll` the sequence of these does
    /// not depend on how many decorative generators were made in between.
    static std::uint64_t NextRulesSeed();

    /// In [min, maxExclusive); `min` when the range is empty. Always one draw.
    int Range(int min, int maxExclusive);
    /// In [min, max].
    float Range(float min, float max);
    /// In [0, 1], both ends possible.
    float Value();
    /// In [0, 1).
    double NextDouble();

    State GetState() const { return state; }
    /// The all-zero state would never leave zero, so it is reseeded.
    void SetState(State words);

private:
    std::uint32_t Next();

    State state{};
};

/// Smooth two-dimensional gradient noise in [0, 1].
float GradientNoise(float x, float y);
