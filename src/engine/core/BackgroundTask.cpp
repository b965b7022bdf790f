#include "engine/core/BackgroundTask.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace {

struct Task {
    Ref<Object> owner;
    std::function<void(std::exception_ptr)> continuation;
    std::exception_ptr failure;
    std::atomic<bool> finished = false;
    // Last, so that it is joined before the rest goes.
    std::jthread thread;
};

/// Only the main thread adds or removes tasks; a worker only marks its own as finished.
struct Tasks {
    std::mutex mutex;
    std::condition_variable finishing;
    // Last, so that every worker is joined before what it signals with goes.
    std::list<Task> list;
};

} // namespace

void RunInBackground(Ref<Object> owner, std::function<void(std::stop_token)> work,
                     std::function<void(std::exception_ptr)> continuation) {
    Tasks& tasks = Service<Tasks>();
    Task& task = tasks.list.emplace_back(std::move(owner), std::move(continuation));
    task.thread = std::jthread([&tasks, &task, work = std::move(work)](const std::stop_token& stop) {
        try {
            work(stop);
        } catch (...) {
            task.failure = std::current_exception();
        }
        const std::scoped_lock lock(tasks.mutex);
        task.finished = true;
        tasks.finishing.notify_all();
    });
}

bool AwaitBackgroundTasks(std::chrono::steady_clock::duration bound) {
    Tasks& tasks = Service<Tasks>();
    std::unique_lock lock(tasks.mutex);
    return tasks.finishing.wait_for(lock, bound, [&] {
        return std::ranges::all_of(tasks.list, [](const Task& task) { return task.finished.load(); });
    });
}

void FinishBackgroundTasks() {
    std::list<Task>& tasks = Service<Tasks>().list;
    // Only the work begun before this frame: what a continuation begins is appended, and however soon it ends, it
    // reports back at the next frame, as on any machine.
    auto task = tasks.begin();
    for (std::size_t left = tasks.size(); left > 0; --left) {
        if (!task->finished) {
            ++task;
            continue;
        }
        const bool isWanted = task->owner || !task->owner.GetLifeline();
        if (isWanted && task->continuation) Guarded(task->owner.Get(), [&] { task->continuation(task->failure); });
        task = tasks.erase(task);
    }
}

void AbandonBackgroundTasks() { Service<Tasks>().list.clear(); }
