/*
 * Connects `co_await` to the scheduler. A wait is written into the caller's fiber, and the
 * scheduler later resumes the frame noted there; awaiting a nested `Routine` instead passes
 * control straight into it, and back when it finishes, all within one fiber.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Time.h"
#include "engine/routines/Scheduler.h"

namespace {

using Kind = RoutineWait::Kind;

Fiber& BeginWait(RoutineFrame caller, Kind kind) {
    Fiber& fiber = *caller.promise().fiber;
    // The awaiting frame may lie several routines below the root, and resuming must go on exactly
    // there.
    fiber.innermost = caller;
    fiber.waitingFor = kind;
    // `IsDue` refuses a fiber whose wait began in the current frame, so a `NextFrame` cannot come
    // due in the same walk.
    fiber.waitingSince = Time::FrameCount();
    return fiber;
}

} // namespace

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(RoutineFrame caller) {
    // There is no body left to run that could hand control back, so the caller waits a frame
    // instead.
    if (!frame || frame.done()) {
        BeginWait(caller, Kind::Frame);
        return std::noop_coroutine();
    }
    // Both links must be set before the body runs: its first wait looks up the fiber, and its end
    // looks up the caller.
    frame.promise().fiber = caller.promise().fiber;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

std::coroutine_handle<> RoutinePromise::ReturnToCaller::await_suspend(RoutineFrame finished) const noexcept {
    // A root has no caller; control then falls back to `Scheduler::Resume`, which finds the frame
    // done.
    if (const RoutineFrame waiting = finished.promise().caller) return waiting;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const { return fiber && !fiber->ended; }

void RoutineHandle::Stop() const {
    // A copy, because this handle may live in the very frames that stopping releases.
    if (const std::shared_ptr<Fiber> stopped = fiber; IsRunning()) Scheduler::Current().Stop(*stopped);
}

void RoutineHandle::await_suspend(RoutineFrame caller) const {
    Fiber& waiter = BeginWait(caller, fiber ? Kind::OtherRoutine : Kind::Frame);
    waiter.awaited = fiber;
    // Lets the waiter go on as soon as the other routine finishes. After a stop, it goes on when
    // `IsDue` next sees `ended`.
    if (fiber) fiber->awaitedBy.push_back(waiter.self);
}

void RoutineWait::await_suspend(RoutineFrame caller) {
    Fiber& fiber = BeginWait(caller, kind);
    fiber.dueTime = (kind == Kind::RealSeconds ? Time::RealNow() : Time::Now()) + seconds;
    fiber.condition = condition;
}

RoutineWait NextFrame() { return {Kind::Frame}; }
RoutineWait EndOfFrame() { return {Kind::EndOfFrame}; }
RoutineWait WaitSeconds(double seconds) { return {Kind::Seconds, seconds}; }
RoutineWait WaitRealSeconds(double seconds) { return {Kind::RealSeconds, seconds}; }
RoutineWait WaitUntil(std::function<bool()> condition) { return {Kind::Condition, 0, std::move(condition)}; }
