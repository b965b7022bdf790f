#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/scene/Component.h"

/// A state machine in which each state is a short authored animation. It costs nothing once a state has run out.
///
///     Animator:
///       DefaultState: Appear
///       States:
///         - {Name: Appear, Duration: 0.3, Tracks: [{Target: Body, Y: [-900, 0], Alpha: [0, 1]}]}
///         - Name: Disappear
///           Ease: InCubic
///           Tracks: [{Target: Body, Y: [-900], Alpha: [0]}]
///           OnEnd: [self.SetActive(false)]
class Animator final : public Component {
public:
    std::vector<AnimatorState> States;
    /// Played whenever the entity is activated. May be empty.
    std::string DefaultState;
    bool RealTime = false;

    /// Also the operation Play.
    static void Describe(Schema<Animator>& type);
    void Validate(ContentProblems& problems) const;

    /// Starts the state from its beginning, or, while inactive, as soon as it is activated. An unknown name is an
    /// error.
    void Play(std::string_view stateName);
    /// Empty when no state has been played since it was activated.
    std::string_view CurrentStateName() const;
    bool IsPlaying() const { return playing; }

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

private:
    friend class AnimatorSystem;

    void OnActivated() override;
    void OnDeactivated() override;
    const AnimatorState* FindState(std::string_view name) const;
    void Enter(const AnimatorState& state);
    bool FollowTransition();
    void Advance(float seconds);
    void Pose() const;
    bool RaiseEvents(float from, float to);
    void Finish();

    std::map<std::string, bool, std::less<>> parameters;
    const AnimatorState* current = nullptr;
    const AnimatorState* requested = nullptr;
    std::vector<TrackBinding> bindings;
    float time = 0;
    int entries = 0;
    bool playing = false;
    bool listed = false;
};
