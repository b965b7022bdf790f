#include "engine/routines/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/scene/Component.h"

namespace {

using Kind = RoutineWait::Kind;

// Frame times that add up to a wait on paper can fall short of it by a rounding error.
constexpr double Tolerance = 1e-6;

struct Moment {
    std::int64_t frame = Time::FrameCount();
    double time = Time::Now() + Tolerance;
    double realTime = Time::RealNow() + Tolerance;
};

bool IsDue(const Fiber& fiber, const Moment& now) {
    if (fiber.ended || fiber.waitingSince >= now.frame) return false;
    switch (fiber.waitingFor) {
    case Kind::Frame: return true;
    case Kind::Seconds: return now.time >= fiber.dueTime;
    case Kind::RealSeconds: return now.realTime >= fiber.dueTime;
    case Kind::Condition: return fiber.condition();
    case Kind::OtherRoutine: return fiber.awaited->ended;
    case Kind::EndOfFrame: return false;
    }
    return false;
}

} // namespace

Scheduler& Scheduler::Current() { return Service<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto fiber = std::make_shared<Fiber>();
    fiber->self = fiber;
    fiber->owner = &owner;
    fiber->innermost = routine.frame;
    routine.frame.promise().fiber = fiber.get();
    fiber->root = std::move(routine);

    ++owner.runningRoutines;
    fibers.push_back(fiber);
    Resume(fiber);
    return RoutineHandle(fiber);
}

void Scheduler::Stop(Fiber& fiber) {
    if (!std::exchange(fiber.ended, true)) --fiber.owner->runningRoutines;
    // Frames that are on the stack right now are released by `Resume`, once they have suspended.
    if (fiber.executing) return;
    fiber.condition = nullptr;
    fiber.awaited = nullptr;
    fiber.root = {};
}

void Scheduler::StopAllOf(Component& owner) {
    for (std::size_t i = 0; i < fibers.size() && owner.runningRoutines > 0; ++i)
        if (fibers[i]->owner == &owner) Stop(*fibers[i]);
}

void Scheduler::ResumeDue() {
    const Moment now;
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        Fiber& fiber = *fibers[i];
        try {
            if (IsDue(fiber, now)) Resume(fibers[i]);
        } catch (const std::exception& error) {
            Log::Failure(fiber.owner.Peek(), error);
            Stop(fiber);
        }
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->ended; });
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i)
        if (!fibers[i]->ended && fibers[i]->waitingFor == Kind::EndOfFrame) Resume(fibers[i]);
}

// By value: the routine may start others, which moves the list that the fiber came from.
void Scheduler::Resume(std::shared_ptr<Fiber> fiber) {
    // A routine that goes on changes what is on screen, or is about to.
    DrawPacing::Current().Stir();
    fiber->awaited = nullptr;
    fiber->waitingFor = Kind::Frame;
    fiber->executing = true;
    fiber->innermost.resume();
    fiber->executing = false;

    const bool finished = fiber->root.frame.done();
    if (finished) Guarded(fiber->owner.Peek(), [&] { fiber->root.await_resume(); });
    if (finished || fiber->ended) Stop(*fiber);
    if (finished) ResumeWaiters(*fiber);
}

void Scheduler::ResumeWaiters(Fiber& finished) {
    for (const std::weak_ptr<Fiber>& waiting : std::exchange(finished.awaitedBy, {}))
        if (auto waiter = waiting.lock(); waiter && waiter->awaited.get() == &finished) Resume(std::move(waiter));
}
