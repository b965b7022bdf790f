#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

/// A started routine with everything that it is awaiting in turn.
struct Fiber;
class RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

/// Logic that runs over several frames. It does nothing until it is started (`Component::StartRoutine`) or awaited.
/// Take parameters by value, and never make a lambda with captures a coroutine.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    /// No routine at all. Awaiting it costs a frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(frame); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame caller);
    void await_resume() const;

private:
    friend class RoutinePromise;
    friend class Scheduler;
    explicit Routine(RoutineFrame body) : frame(body) {}

    RoutineFrame frame;
};

/// Refers to a started routine. Awaiting it goes on once that has ended or was stopped; an empty one costs a frame.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Whether a routine was started at all, even if it has ended since.
    explicit operator bool() const { return fiber != nullptr; }
    bool IsRunning() const;
    /// A routine that stops itself runs on up to its next wait.
    void Stop() const;

    bool await_ready() const { return fiber && !IsRunning(); }
    void await_suspend(RoutineFrame caller) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit RoutineHandle(std::shared_ptr<Fiber> started) : fiber(std::move(started)) {}

    std::shared_ptr<Fiber> fiber;
};

/// What the functions below return, to be awaited.
struct [[nodiscard]] RoutineWait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition, OtherRoutine };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(RoutineFrame caller);
    void await_resume() const {}
};

RoutineWait NextFrame();
/// Goes on after this frame has been drawn.
RoutineWait EndOfFrame();
/// In scaled time, and at least until the next frame.
RoutineWait WaitSeconds(double seconds);
RoutineWait WaitRealSeconds(double seconds);
/// Tested at once, and then every frame.
RoutineWait WaitUntil(std::function<bool()> condition);

/// Pins the object that the routine is a member of and every handle, or list of handles, that it was passed.
class RoutinePromise {
public:
    template <class... Parameters>
    explicit RoutinePromise(const Parameters&... parameters) {
        (Hold(parameters), ...);
    }

    Routine get_return_object() { return Routine(RoutineFrame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(RoutineFrame finished) const noexcept;
    };
    ReturnToCaller final_suspend() const noexcept { return {}; }

    Fiber* fiber = nullptr;
    RoutineFrame caller;
    std::exception_ptr failure;

private:
    template <class T>
    void Hold(const T& parameter) {
        if constexpr (requires { parameter.GetLifeline(); }) pins.emplace_back(parameter.GetLifeline());
        else if constexpr (requires { parameter.front().GetLifeline(); })
            for (const auto& element : parameter) Hold(element);
    }

    std::vector<Pin> pins;
};
