#pragma once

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

/// Runs the continuations of finished work. Only `Application` calls it.
void FinishBackgroundTasks();
/// Stops and awaits all work. Only `Application` calls it.
void AbandonBackgroundTasks();
