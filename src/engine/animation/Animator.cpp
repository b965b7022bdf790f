/*
 * Plays the states of an animator and moves between them. Enter starts a state and enlists the
 * animator with AnimatorSystem, which advances it in each frame until it stops playing. Advance
 * follows a transition if one applies, or else poses the targets, raises the events passed and
 * then wraps a loop or finishes the state. Events can start another state or deactivate the
 * animator, so `entries` counts each entry and exit, and code that has invoked one compares it
 * before going on.
 */
#include "engine/animation/Animator.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"

/// Advances the animators that are in the middle of a state.
class AnimatorSystem {
public:
    AnimatorSystem() {
        Application::Current().OnPhase(FramePhase::Animators, [this] { Advance(); });
    }

    void Enlist(Animator& animator) {
        // The flag keeps an animator from being listed twice, which would advance it twice in a
        // frame.
        if (!std::exchange(animator.listed, true)) animators.emplace_back(&animator);
    }

private:
    void Advance() {
        // The count is taken beforehand, so animators enlisted during the pass wait for the next
        // frame. Access by index holds up when the vector grows meanwhile.
        for (std::size_t index = 0, count = animators.size(); index < count; ++index)
            if (Animator* animator = animators[index].Get(); animator && animator->playing) {
                Guarded(animator, [&] { animator->Advance(animator->RealTime ? Time::RealDelta() : Time::Delta()); });
                // A loop is idle motion; a state that plays once is something happening.
                if (animator->playing && animator->current && !animator->current->Loop) DrawPacing::Current().Stir();
            }
        // Drops the animators that are gone or no longer playing, and sets `listed` to match so
        // that they can be enlisted again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->listed = animator->playing);
        });
    }

    std::vector<Ref<Animator>> animators;
};

void Animator::Describe(Schema<Animator>& type) {
    type.Field("States", &Animator::States);
    type.Field("DefaultState", &Animator::DefaultState);
    type.Field("RealTime", &Animator::RealTime);
    type.Operation("Play", &Animator::Play);
}

void Animator::Validate(ContentProblems& problems) const {
    const auto check = [&](const std::string& name) {
        // An empty name passes, since DefaultState and Next may be left out.
        if (!name.empty() && !FindState(name)) problems.Report(Format("the animator has no state '{0}'", name));
    };
    check(DefaultState);
    for (const AnimatorState& state : States) {
        check(state.Next);
        for (const AnimatorTransition& transition : state.Transitions) check(transition.To);
        // Advance wraps a loop with fmod, which has no usable result for a duration of 0.
        if (state.Loop && state.Duration <= 0) problems.Report(Format("the loop '{0}' needs a duration", state.Name));
    }
}

void Animator::Play(std::string_view stateName) {
    const AnimatorState* state = FindState(stateName);
    if (!state) Log::Error("The animator of {0} has no state '{1}'", ObjectName(), stateName);
    else if (IsActiveAndEnabled()) Enter(*state);
    else requested = state;
}

std::string_view Animator::CurrentStateName() const { return current ? current->Name : std::string_view(); }

void Animator::SetBool(std::string_view parameter, bool value) {
    parameters[std::string(parameter)] = value;
    FollowTransition();
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found != parameters.end() && found->second;
}

void Animator::OnActivated() {
    // A state requested while inactive wins over the default, but only once: the next activation
    // starts with DefaultState again.
    const AnimatorState* first = requested ? std::exchange(requested, nullptr) : FindState(DefaultState);
    if (first) Enter(*first);
}

void Animator::OnDeactivated() {
    current = nullptr;
    playing = false;
    ++entries;
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &AnimatorState::Name);
    return found != States.end() ? &*found : nullptr;
}

void Animator::Enter(const AnimatorState& state) {
    current = &state;
    // Has to come before Pose, because the bindings record where each property is now, and a track
    // with a single value starts from there.
    bindings = TrackBinding::AllOf(state, GetTransform());
    time = 0;
    playing = true;
    ++entries;
    Service<AnimatorSystem>().Enlist(*this);
    Pose();
}

bool Animator::FollowTransition() {
    if (!current) return false;
    for (const AnimatorTransition& transition : current->Transitions) {
        // A parameter that was never set counts as false, so it satisfies a transition whose Is is
        // false. The first match in the list wins.
        if (GetBool(transition.When) != transition.Is) continue;
        Play(transition.To);
        return true;
    }
    return false;
}

void Animator::Advance(float seconds) {
    // While time stands still nothing moves, and transitions are not looked at here either;
    // SetBool still follows them at once.
    if (seconds <= 0 || FollowTransition()) return;

    const float before = std::exchange(time, time + seconds);
    Pose();
    // The result is tested first: after an event that left the state, `current` may be null or
    // another state.
    if (!RaiseEvents(before, time) || time < current->Duration) return;
    if (!current->Loop) return Finish();

    // With a duration of 0.5, a step of 0.1 from 0.45 gives 0.55: events from 0.45 to the end are
    // raised above, then the time becomes 0.05 and those from 0 up to 0.05 follow. The bindings
    // are kept, so a single value starts each round from where the property was on entry.
    time = std::fmod(time, current->Duration);
    Pose();
    RaiseEvents(0, time);
}

void Animator::Pose() const {
    for (const TrackBinding& binding : bindings) binding.Apply(*current, time);
}

/// False when an event made the animator leave the state.
bool Animator::RaiseEvents(float from, float to) {
    const int entry = entries;
    const AnimatorState& state = *current;
    for (const AnimationEvent& event : state.Events) {
        // The end of the span is left out, so an event exactly at `to` waits for the next call and
        // is not raised twice. Once the duration is reached no later call covers this round, so
        // all remaining events are raised.
        if (event.Time >= from && (event.Time < to || to >= state.Duration)) event.Calls.Invoke();
        if (entries != entry) return false;
    }
    return true;
}

void Animator::Finish() {
    const int entry = entries;
    // Cleared before OnEnd, so that a state started by OnEnd keeps its own `playing`. `current`
    // stays set, which lets SetBool still lead out of a finished state.
    playing = false;
    current->OnEnd.Invoke();
    if (entries == entry && !current->Next.empty()) Play(current->Next);
}
