/*
 * Moves values over time, one shared state per tween, all held by a single service. Once per frame
 * the service advances the active tweens, passes the eased progress to each one's function and
 * then drops those that have ended. Tween objects are handles to the same state, so settings,
 * kills and waits made through them act on the running tween. Moves, scales and punches first end
 * whatever else drives that property of the transform, then read the value they start from.
 */
#include "engine/animation/Tween.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/scene/Transform.h"

struct TweenState {
    enum class Property { Other, Position, Rotation, Scale };

    Ref<Object> target;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    Property property = Property::Other;
    bool isPunch = false;
    bool realTime = false;
    bool ended = false;

    /// One that was started without a target lasts as long as the launch.
    bool IsActive() const { return !ended && (target || !target.GetLifeline()); }

    void Complete() {
        if (!IsActive()) return;
        // Marked before the calls, so that the callback finds this tween inactive: completing it
        // again does nothing, and a new tween on the same property does not touch it.
        ended = true;
        Guarded(target.Get(), [this] {
            // The final step bypasses the easing and passes exactly 1.
            apply(1);
            if (onComplete) onComplete();
        });
    }

    void Advance() {
        elapsed += realTime ? Time::RealDelta() : Time::Delta();
        // A tween with no duration finishes here on its first advance, before the division below.
        if (elapsed >= duration) return Complete();
        Guarded(target.Get(), [this] { apply(Eased(ease, elapsed / duration)); });
    }
};

namespace {

using Property = TweenState::Property;

class TweenSystem {
public:
    TweenSystem() {
        Application::Current().OnPhase(FramePhase::Tweens, [this] { Advance(); });
    }

    // Each state has its own allocation, so it stays put when the list grows, and handles can
    // still read it after the service has dropped it.
    std::shared_ptr<TweenState> Start(TweenState state) {
        return tweens.emplace_back(std::make_shared<TweenState>(std::move(state)));
    }

    /// Tweens that `visit` starts are not visited.
    void ForEachActive(const auto& visit) {
        // Uses an index and a fixed count because a visit may append tweens. Activity is tested
        // just before each visit, so a tween that an earlier visit ended is skipped.
        for (std::size_t index = 0, count = tweens.size(); index < count; ++index)
            if (TweenState& tween = *tweens[index]; tween.IsActive()) visit(tween);
    }

private:
    void Advance() {
        ForEachActive([](TweenState& tween) { tween.Advance(); });
        // Ending a tween only marks it. Removal waits until the pass is over, so that indexes stay
        // valid during it.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
        if (!tweens.empty()) DrawPacing::Current().Stir();
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

void ForEachOf(const Ref<Object>& target, const auto& visit) {
    Service<TweenSystem>().ForEachActive([&](TweenState& tween) {
        if (tween.target == target) visit(tween);
    });
}

/// Ends whatever else is moving the property, and gives the transform to read the starting value from.
Transform* TakeOver(const Ref<Transform>& target, Property property) {
    ForEachOf(target, [&](TweenState& tween) {
        if (tween.property != property) return;
        // Completing a punch puts the property back to its rest value, so that the new tween does
        // not start from a shaken one; its callback runs too. Any other tween just stops where it
        // is, without its callback.
        if (tween.isPunch) tween.Complete();
        tween.ended = true;
    });
    return &*target;
}

// The functions passed here hold a plain pointer to the transform. They may, because a tween whose
// target is gone counts as inactive and is no longer applied.
Tween Start(Transform* target, Property property, float seconds, std::function<void(float)> apply) {
    return Tween(Service<TweenSystem>().Start(
        {.target = target, .apply = std::move(apply), .duration = seconds, .property = property}));
}

/// The share of a punch at the end of each swing: all of it first, none of it last.
float SwingEnd(int swing, int swings, float elasticity) {
    // With 4 swings and an elasticity of 0.5, the ends are 1, -0.375, 0.5 and 0. The swing before
    // the first counts as 0, so the motion sets out from rest.
    if (swing < 0 || swing >= swings - 1) return 0;
    const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
    return swing % 2 == 0 ? strength : -strength * Clamp01(elasticity);
}

Tween StartPunch(Transform* target, Property property, float seconds, int vibrato, float elasticity,
                 std::function<void(float)> applyShare) {
    // Vibrato counts swings per second: 10 over half a second makes 5. Two is the least that can
    // go out and come back.
    const int swings = std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
    auto apply = [=, applyShare = std::move(applyShare)](float progress) {
        // Early swings are the quick ones.
        const float position = std::sqrt(Clamp01(progress)) * static_cast<float>(swings);
        // With 4 swings, the first ends at 1/16 of the time, the second at 1/4 and the third at
        // 9/16. At progress 1 the swing is 4 and both of its ends are 0, so the punch finishes
        // exactly at rest.
        const int swing = FloorToInt(position);
        applyShare(Lerp(SwingEnd(swing - 1, swings, elasticity), SwingEnd(swing, swings, elasticity),
                        Eased(Ease::InOutSine, position - static_cast<float>(swing))));
    };
    // Linear, since each swing is already eased by itself; another ease would shift the timing of
    // the swings.
    return Tween(Service<TweenSystem>().Start({.target = target,
                                               .apply = std::move(apply),
                                               .duration = seconds,
                                               .ease = Ease::Linear,
                                               .property = property,
                                               .isPunch = true}));
}

template <class T>
T Between(const T& from, const T& to, float progress) {
    // Returns the target itself at the end, so that no rounding in the interpolation is left
    // behind.
    return progress == 1 ? to : Lerp(from, to, progress);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::InRealTime() const {
    if (state) state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Replaces an earlier callback. On a tween that has already ended, it is never called.
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return state && state->IsActive(); }

void Tween::Kill() const {
    // Leaves the value where it is and does not run the callback.
    if (state) state->ended = true;
}

void Tween::Complete() const {
    if (state) state->Complete();
}

RoutineWait Tween::operator co_await() const {
    // Holds a copy of the handle, which keeps the state readable. A killed tween ends the wait as
    // well, and an empty handle does not wait at all.
    return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Tween Tweens::Progress(Ref<Object> target, float seconds, std::function<void(float)> apply) {
    return Tween(
        Service<TweenSystem>().Start({.target = std::move(target), .apply = std::move(apply), .duration = seconds}));
}

Tween Tweens::Float(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Progress(std::move(target), seconds, [=](float progress) { apply(Between(from, to, progress)); });
}

Tween Tweens::Int(Ref<Object> target, int from, int to, float seconds, std::function<void(int)> apply) {
    // Double holds the difference of any two 32-bit integers exactly, where int could overflow and
    // float would lose digits, so progress 1 gives exactly the target.
    const double distance = static_cast<double>(to) - from;
    return Progress(std::move(target), seconds, [=](float progress) { apply(RoundToInt(from + distance * progress)); });
}

Tween Tweens::LocalMove(const Ref<Transform>& target, Vec3 to, float seconds) {
    Transform* moved = TakeOver(target, Property::Position);
    // The start is read once, after the takeover, so a move that interrupts another continues from
    // where that one stopped.
    return Start(moved, Property::Position, seconds, [moved, from = moved->LocalPosition(), to](float progress) {
        moved->SetLocalPosition(Between(from, to, progress));
    });
}

Tween Tweens::Scale(const Ref<Transform>& target, Vec3 to, float seconds) {
    Transform* scaled = TakeOver(target, Property::Scale);
    return Start(scaled, Property::Scale, seconds, [scaled, from = scaled->LocalScale(), to](float progress) {
        scaled->SetLocalScale(Between(from, to, progress));
    });
}

Tween Tweens::PunchPosition(const Ref<Transform>& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    Transform* hit = TakeOver(target, Property::Position);
    // Each step offsets the stored rest position rather than the present one, so shares do not add
    // up over frames.
    return StartPunch(hit, Property::Position, seconds, vibrato, elasticity,
                      [=, rest = hit->LocalPosition()](float share) { hit->SetLocalPosition(rest + punch * share); });
}

Tween Tweens::PunchRotation(const Ref<Transform>& target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    Transform* hit = TakeOver(target, Property::Rotation);
    return StartPunch(
        hit, Property::Rotation, seconds, vibrato, elasticity,
        [=, rest = hit->LocalRotation()](float share) { hit->SetLocalRotation(rest * FromEuler(degrees * share)); });
}

Tween Tweens::PunchScale(const Ref<Transform>& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    Transform* hit = TakeOver(target, Property::Scale);
    return StartPunch(hit, Property::Scale, seconds, vibrato, elasticity,
                      [=, rest = hit->LocalScale()](float share) { hit->SetLocalScale(rest + punch * share); });
}

void Tweens::Kill(const Ref<Object>& target) {
    ForEachOf(target, [](TweenState& tween) { tween.ended = true; });
}

void Tweens::Complete(const Ref<Object>& target) {
    // Runs the callbacks as well. Tweens that those callbacks start are left running.
    ForEachOf(target, [](TweenState& tween) { tween.Complete(); });
}
