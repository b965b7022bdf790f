#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/DesignerEvent.h"

/// What a state does to one entity. Each property lists the values that it passes through at even intervals; a single
/// value is reached from wherever the property is when the state begins.
struct AnimationTrack {
    /// The animator's own entity when left out.
    Ref<Transform> Target;
    /// The part of the state, in seconds, over which it moves. An `End` of 0 is the state's end.
    float Start = 0;
    float End = 0;

    /// A rectangle's anchored position, or else the local one.
    std::vector<float> X, Y;
    std::vector<float> Scale, ScaleX, ScaleY;
    std::vector<float> Rotation;
    /// Of the target's `CanvasGroup`, or else of its graphic or sprite. A target with none of these is given a group.
    std::vector<float> Alpha;

    static void Describe(Schema<AnimationTrack>& type);
};

struct AnimationEvent {
    float Time = 0;
    DesignerEvent<> Calls;

    static void Describe(Schema<AnimationEvent>& type);
};

/// Leaves a state as soon as the bool parameter `When` has the value `Is`.
struct AnimatorTransition {
    std::string To;
    std::string When;
    bool Is = true;

    static void Describe(Schema<AnimatorTransition>& type);
};

struct AnimatorState {
    std::string Name;
    float Duration = 0.25f;
    /// From each value of a track to the next.
    enum Ease Ease = Ease::OutCubic;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;
    DesignerEvent<> OnEnd;
    /// The state that follows. Without one the last pose is kept.
    std::string Next;
    std::vector<AnimatorTransition> Transitions;

    static void Describe(Schema<AnimatorState>& type);
};

/// One property of one track, tied to its target for as long as the state plays.
struct TrackBinding {
    const AnimationTrack* track = nullptr;
    const std::vector<float>* values = nullptr;
    Ref<Transform> target;
    void (*write)(Transform&, float) = nullptr;
    float initial = 0;

    static std::vector<TrackBinding> AllOf(const AnimatorState& state, const Ref<Transform>& owner);
    void Apply(const AnimatorState& state, float time) const;
};
