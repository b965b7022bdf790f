#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

class Transform;
struct TweenState;

/// Refers to a change over time that is under way. It runs in scaled time, whether or not the handle is kept or its
/// target active, and is dropped when its target is destroyed. Awaiting it goes on once it has ended in any way.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> started) : state(std::move(started)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops it where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end, with the completion callback.
    void Complete() const;

    RoutineWait operator co_await() const;

private:
    std::shared_ptr<TweenState> state;
};

/// A tween of a transform takes over from an earlier one of the same property, first completing it if it is a punch.
namespace Tweens {

/// Calls `apply` in every frame with the eased progress from 0 to 1.
Tween Progress(Ref<Object> target, float seconds, std::function<void(float)> apply);
Tween Float(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply);
/// Rounded to the nearest.
Tween Int(Ref<Object> target, int from, int to, float seconds, std::function<void(int)> apply);

Tween LocalMove(const Ref<Transform>& target, Vec3 to, float seconds);
Tween Scale(const Ref<Transform>& target, Vec3 to, float seconds);

// A punch swings a local property out by `punch` and back, ever less, `vibrato` times a second, and ends where it
// began. `elasticity` is how far it swings to the other side, from 0 to 1.
Tween PunchPosition(const Ref<Transform>& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(const Ref<Transform>& target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(const Ref<Transform>& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Every tween of that target.
void Kill(const Ref<Object>& target);
void Complete(const Ref<Object>& target);

} // namespace Tweens
