#include "engine/core/BackgroundTask.h"

#include <atomic>
#include <list>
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

using Tasks = std::list<Task>;

} // namespace

void RunInBackground(Ref<Object> owner, std::function<void(std::stop_token)> work,
                     std::function<void(std::exception_ptr)> continuation) {
    Task& task = Service<Tasks>().emplace_back(std::move(owner), std::move(continuation));
    task.thread = std::jthread([&task, work = std::move(work)](const std::stop_token& stop) {
        try {
            work(stop);
        } catch (...) {
            task.failure = std::current_exception();
        }
        task.finished = true;
    });
}

void FinishBackgroundTasks() {
    Tasks& tasks = Service<Tasks>();
    for (auto task = tasks.begin(); task != tasks.end();) {
        if (!task->finished) {
            ++task;
            continue;
        }
        const bool isWanted = task->owner || !task->owner.GetLifeline();
        if (isWanted && task->continuation) Guarded(task->owner.Get(), [&] { task->continuation(task->failure); });
        task = tasks.erase(task);
    }
}

void AbandonBackgroundTasks() { Service<Tasks>().clear(); }
