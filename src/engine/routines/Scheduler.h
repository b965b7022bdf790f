/*
 * Holds the state of each started routine between its resumptions, and the scheduler that walks
 * these records twice a frame: for waits that are due, and for those on the frame's end.
 */
#pragma once

#include <cstdint>

#include "engine/routines/Routine.h"

class Component;

struct Fiber {
    Routine root;
    RoutineFrame innermost;
    Ref<Component> owner;

    RoutineWait::Kind waitingFor = RoutineWait::Kind::Frame;
    std::int64_t waitingSince = 0;
    double dueTime = 0;
    std::function<bool()> condition;
    // Keeps the awaited fiber alive so that `IsDue` can still read its `ended`.
    std::shared_ptr<Fiber> awaited;
    std::vector<std::weak_ptr<Fiber>> awaitedBy;

    std::weak_ptr<Fiber> self;
    // While true, `Stop` only marks the fiber as ended; `Resume` releases the frames once they
    // have suspended.
    bool executing = false;
    bool ended = false;
};

/// Runs the started routines of a launch, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& Current();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Fiber& fiber);
    void StopAllOf(Component& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    void Resume(std::shared_ptr<Fiber> fiber);
    void ResumeWaiters(Fiber& finished);

    std::vector<std::shared_ptr<Fiber>> fibers;
};
