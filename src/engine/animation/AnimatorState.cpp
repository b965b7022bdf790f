/*
 * Turns the tracks of a state into writes on transforms, colors and canvas groups. The Properties
 * table ties each property's name to its list of values and to the functions that read and write
 * it, and both the schema and the bindings are made from it. TrackBinding::AllOf picks out the
 * properties a state uses and records their present values; Apply then works out the value for a
 * given time and writes it.
 */
#include "engine/animation/AnimatorState.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace {

template <int Axis>
float ReadPosition(Transform& target) {
    return target.AsRect() ? target.AsRect()->AnchoredPosition()[Axis] : target.LocalPosition()[Axis];
}

template <int Axis, class Vector>
Vector With(Vector vector, float value) {
    vector[Axis] = value;
    return vector;
}

// Only one axis changes and the others are read afresh, so tracks for X and Y can run side by
// side.
template <int Axis>
void WritePosition(Transform& target, float value) {
    if (RectTransform* rect = target.AsRect()) rect->SetAnchoredPosition(With<Axis>(rect->AnchoredPosition(), value));
    else target.SetLocalPosition(With<Axis>(target.LocalPosition(), value));
}

template <int Axis>
float ReadScale(Transform& target) {
    return target.LocalScale()[Axis];
}

template <int Axis>
void WriteScale(Transform& target, float value) {
    target.SetLocalScale(With<Axis>(target.LocalScale(), value));
}

// Keeps z as it is, unlike x and y.
void WriteUniformScale(Transform& target, float value) { target.SetLocalScale({value, value, target.LocalScale().z}); }
// Read as a signed angle from 0, so 350 becomes -10 and a single value of 0 turns by 10 degrees
// instead of nearly a full circle.
float ReadRotation(Transform& target) { return DeltaAngle(0, target.LocalEulerAngles().z); }
// Sets the angles about x and y to 0, whatever they were.
void WriteRotation(Transform& target, float degrees) { target.SetLocalEulerAngles({0, 0, degrees}); }

// Looks in the same order as WriteAlpha, so that the starting value comes from the component that
// is written later. With none of them the target counts as opaque.
float ReadAlpha(Transform& target) {
    if (const auto group = target.GetComponent<CanvasGroup>()) return group->Alpha;
    if (const auto graphic = target.GetComponent<Graphic>()) return graphic->GetColor().a;
    if (const auto sprite = target.GetComponent<SpriteRenderer>()) return sprite->Color.a;
    return 1;
}

void WriteAlpha(Transform& target, float value) {
    // An ease or a listed value may go beyond 0 to 1, but the alpha written may not.
    const float alpha = Clamp01(value);
    if (const auto group = target.GetComponent<CanvasGroup>()) group->Alpha = alpha;
    else if (const auto graphic = target.GetComponent<Graphic>()) graphic->SetAlpha(alpha);
    else if (const auto sprite = target.GetComponent<SpriteRenderer>()) sprite->Color.a = alpha;
    else target.Owner().AddComponent<CanvasGroup>()->Alpha = alpha;
}

// One animatable property; a new row in the table is enough to both describe and play it, given
// its list in AnimationTrack.
struct Property {
    std::string_view name;
    std::vector<float> AnimationTrack::* values;
    float (*read)(Transform&);
    void (*write)(Transform&, float);
};

// The order of the rows is the order of the writes within a track. Scale comes before ScaleX and
// ScaleY, so where a track has both, the single axis has the last word. Scale reads its starting
// value from x alone.
constexpr Property Properties[] = {
    {"X", &AnimationTrack::X, ReadPosition<0>, WritePosition<0>},
    {"Y", &AnimationTrack::Y, ReadPosition<1>, WritePosition<1>},
    {"Scale", &AnimationTrack::Scale, ReadScale<0>, WriteUniformScale},
    {"ScaleX", &AnimationTrack::ScaleX, ReadScale<0>, WriteScale<0>},
    {"ScaleY", &AnimationTrack::ScaleY, ReadScale<1>, WriteScale<1>},
    {"Rotation", &AnimationTrack::Rotation, ReadRotation, WriteRotation},
    {"Alpha", &AnimationTrack::Alpha, ReadAlpha, WriteAlpha},
};

} // namespace

void AnimationTrack::Describe(Schema<AnimationTrack>& type) {
    type.Field("Target", &AnimationTrack::Target);
    type.Field("Start", &AnimationTrack::Start);
    type.Field("End", &AnimationTrack::End);
    for (const Property& property : Properties) type.Field(property.name, property.values);
}

void AnimationEvent::Describe(Schema<AnimationEvent>& type) {
    type.Field("Time", &AnimationEvent::Time);
    type.Field("Calls", &AnimationEvent::Calls);
}

void AnimatorTransition::Describe(Schema<AnimatorTransition>& type) {
    type.Field("To", &AnimatorTransition::To).Required();
    type.Field("When", &AnimatorTransition::When).Required();
    type.Field("Is", &AnimatorTransition::Is);
}

void AnimatorState::Describe(Schema<AnimatorState>& type) {
    type.Field("Name", &AnimatorState::Name).Required();
    type.Field("Duration", &AnimatorState::Duration);
    type.Field("Ease", &AnimatorState::Ease);
    type.Field("Loop", &AnimatorState::Loop);
    type.Field("Tracks", &AnimatorState::Tracks);
    type.Field("Events", &AnimatorState::Events);
    type.Field("OnEnd", &AnimatorState::OnEnd);
    type.Field("Next", &AnimatorState::Next);
    type.Field("Transitions", &AnimatorState::Transitions);
}

// The bindings point into the state's tracks, so the state has to stay in place for as long as
// they are used.
std::vector<TrackBinding> TrackBinding::AllOf(const AnimatorState& state, const Ref<Transform>& owner) {
    std::vector<TrackBinding> bindings;
    for (const AnimationTrack& track : state.Tracks) {
        // The owner stands in only for a reference without a lifeline. One that has a lifeline but
        // no longer leads to a transform gets no binding below.
        const Ref<Transform>& target = track.Target.GetLifeline() ? track.Target : owner;
        for (const Property& property : Properties)
            if (const std::vector<float>& values = track.*property.values; target && !values.empty())
                bindings.push_back({&track, &values, target, property.write, property.read(*target)});
    }
    return bindings;
}

void TrackBinding::Apply(const AnimatorState& state, float time) const {
    // The target may be destroyed while the state is still playing.
    if (!target) return;
    const float end = track->End > 0 ? track->End : state.Duration;
    // Writes the last value exactly, whatever the ease. It also keeps the division below sound:
    // past this line time is before `end`, so if it is after Start, then `end` is after Start too.
    if (time >= end) return write(*target, values->back());

    // Values 0, 10 and 4 make 2 steps. Over one second, 0.75 gives position 1.5, which is step 1
    // and halfway, before easing, from 10 to 4. A single value also counts as one step, taken from
    // `initial`.
    const int steps = std::max(static_cast<int>(values->size()) - 1, 1);
    // Before Start the position is 0, so the starting value is already being written and held.
    const float position = time > track->Start ? (time - track->Start) / (end - track->Start) * steps : 0;
    // Rounding could bring the position up to `steps`; the limit keeps step + 1 within the list.
    const int step = std::min(FloorToInt(position), steps - 1);
    const bool single = values->size() == 1;
    const float from = single ? initial : (*values)[step];
    write(*target, Lerp(from, (*values)[single ? 0 : step + 1], Eased(state.Ease, position - step)));
}
