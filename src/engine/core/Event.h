#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

/// A list of listeners, each belonging to an object. It skips those whose owner is gone, and may be changed (or
/// destroyed) while it fires: a listener removed meanwhile is not called, one added is called from the next time on.
template <class... Args>
class Event {
public:
    Event() = default;
    /// Listeners belong to one instance, so a copy starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Listens for as long as `owner` lives. An empty `owner` listens for as long as the event does.
    void Add(Ref<Object> owner, std::function<void(Args...)> callback) {
        Append(std::move(owner), {}, std::move(callback));
    }

    /// Adding the same method of the same object again changes nothing.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Remove(owner, method);
        Append(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner && listener.key == KeyOf(method); });
    }
    void RemoveAllOf(const Object* owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        for (const auto& listener : listeners)
            if (listener->IsLive()) return true;
        return false;
    }

    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        for (const auto snapshot = listeners; const auto& listener : snapshot)
            if (listener->IsLive()) Guarded(listener->owner.Get(), [&] { listener->callback(args...); });
    }

private:
    using Key = std::array<std::uintptr_t, 2>;

    struct Listener {
        Ref<Object> owner;
        Key key{};
        std::function<void(Args...)> callback;
        bool removed = false;

        bool IsLive() const { return !removed && (owner || !owner.GetLifeline()); }
    };

    template <class Method>
    static Key KeyOf(Method method) {
        return std::bit_cast<Key>(method);
    }

    void Append(Ref<Object> owner, Key key, std::function<void(Args...)> callback) {
        RemoveIf([](const Listener& listener) { return !listener.IsLive(); });
        listeners.push_back(std::make_shared<Listener>(std::move(owner), key, std::move(callback)));
    }

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
