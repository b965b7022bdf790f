#pragma once

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/BackgroundTask.h"

/// How a test waits for real work: a thread, a file, a process or the network. It calls `step` until `done` holds, and
/// before each call waits for the background work in flight to finish, so that frames never stand for a thread's time
/// and what the work reports back comes at the same frame on any machine. It gives up after a minute of real time,
/// far beyond what any test's work takes, and says which wait ran out.
inline testing::AssertionResult AwaitRealWork(const std::function<bool()>& done, const std::function<void()>& step) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (!AwaitBackgroundTasks(end - Clock::now()))
            return testing::AssertionFailure() << "background work was still running after a minute";
        if (Clock::now() >= end)
            return testing::AssertionFailure() << "what the test waits for had not come after a minute";
        step();
    }
    return testing::AssertionSuccess();
}
