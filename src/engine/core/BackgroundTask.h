#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <stop_token>

#include "engine/core/Object.h"

/// Runs `work` on a thread of its own, then `continuation` on the main thread at the start of a later frame, with what
/// the work threw, if anything. The continuation is dropped when `owner` was given and is gone.
/// Quitting asks the work to stop, waits for it, and runs no continuation.
/// The work must not touch (or capture) any engine object or handle.
void RunInBackground(Ref<Object> owner, std::function<void(std::stop_token)> work,
                     std::function<void(std::exception_ptr)> continuation);

/// Waits, for at most `bound` of real time, until no work is running, and says whether it got there. What has finished
/// still reports back at the start of the next frame. The game never waits for its threads: this is for whoever steps
/// frames faster than real time, the tests and autoplay, so that a thread's time never passes as frames.
bool AwaitBackgroundTasks(std::chrono::steady_clock::duration bound);

/// Runs the continuations of finished work. Only `Application` calls it.
void FinishBackgroundTasks();
/// Stops and awaits all work. Only `Application` calls it.
void AbandonBackgroundTasks();
