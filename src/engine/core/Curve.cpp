/*
 * Reads curves from content and evaluates them as cubics between neighbouring keys. ReadContent
 * turns the short forms of a key into slopes, so Evaluate need not know how a key was written.
 * Evaluate searches the keys by time and relies on their order.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/serialization/ContentReader.h"

namespace {

// Two keys at the same time give 0 instead of a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

} // namespace

void Curve::Key::Describe(Schema<Key>& type) {
    type.Positional();
    type.Field("Time", &Key::Time);
    type.Field("Value", &Key::Value);
    type.Field("SlopeIn", &Key::SlopeIn);
    type.Field("SlopeOut", &Key::SlopeOut);
}

void Curve::Describe(Schema<Curve>& type) { type.Field("Keys", &Curve::Keys); }

bool Curve::ReadContent(const DataNode& node, ContentReader& reader) {
    if (!node.IsList()) return false;
    reader.Read(node, Keys);
    if (!std::ranges::is_sorted(Keys, {}, &Key::Time))
        reader.Report(node, "a curve's keys must be in the order of time");

    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const std::size_t numbers = node.children[i].children.size();
        if (numbers == 3) Keys[i].SlopeOut = Keys[i].SlopeIn;
        // Equal slopes at both ends reduce the cubic to a line: [0, 0] and [2, 4] both get 2 on
        // the sides that face each other.
        if (numbers == 2 && i > 0) Keys[i].SlopeIn = Slope(Keys[i - 1], Keys[i]);
        if (numbers == 2 && i + 1 < Keys.size()) Keys[i].SlopeOut = Slope(Keys[i], Keys[i + 1]);
    }
    return true;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Keys[0].SlopeOut = curve.Keys[1].SlopeIn = Slope(curve.Keys[0], curve.Keys[1]);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // The first key later than `time`, so `span` below is above zero even where two keys share a
    // time.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const Key& from = *std::prev(next);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    return Lerp(from.Value, next->Value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.SlopeOut * rest - next->SlopeIn * t);
}
