/*
 * Turns linear progress into eased progress with one closed formula per curve, and registers the
 * names by which content picks a curve. The formulas keep no state.
 */
#include "engine/animation/Ease.h"

#include <numbers>

#include "engine/serialization/Schema.h"

void Describe(Schema<Ease>& type) {
    type.Enumerator("Linear", Ease::Linear);
    type.Enumerator("InQuad", Ease::InQuad);
    type.Enumerator("OutQuad", Ease::OutQuad);
    type.Enumerator("InOutQuad", Ease::InOutQuad);
    type.Enumerator("InCubic", Ease::InCubic);
    type.Enumerator("OutCubic", Ease::OutCubic);
    type.Enumerator("InOutSine", Ease::InOutSine);
    type.Enumerator("InBack", Ease::InBack);
    type.Enumerator("OutBack", Ease::OutBack);
}

float Eased(Ease ease, float t) {
    // Returning the ends early keeps them exactly 0 and 1, free of rounding in the formulas below.
    if (t <= 0 || t >= 1) return Clamp01(t);

    constexpr float TenPercentOvershoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    // Dips to about -0.1 near t = 0.42 before it rises.
    case Ease::InBack: return t * t * (t - TenPercentOvershoot * rest);
    // InBack mirrored in time and value, so it peaks near 1.1 at t = 0.58.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
    }
    return t;
}
