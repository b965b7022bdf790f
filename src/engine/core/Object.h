#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

class Object;

/// What an object shares with its handles. It outlives the object for as long as any handle does.
struct Lifeline {
    Object* object = nullptr; ///< Null once the object is freed.
    std::uint32_t handles = 0;
    std::uint32_t pins = 0;
    bool destroyed = false;
};

/// Thrown by a handle that is used while it is empty or its object has been freed.
class MissingObjectError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    [[noreturn]] static void Throw(const char* accessor);
};

/// The base of everything a `Ref` can point at: entities, components and assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// An entity's or an asset's own name; for a component, its entity's.
    virtual const std::string& ObjectName() const = 0;
    virtual std::string ToString() const { return ObjectName(); }

    bool IsDestroyed() const { return lifeline->destroyed; }
    Lifeline* GetLifeline() const { return lifeline; }

protected:
    /// From here on every handle tests false, though a pinned object can still be read.
    void MarkDestroyed() { lifeline->destroyed = true; }

private:
    Lifeline* lifeline;
};

/// A weak handle: false when empty or destroyed. `T` may be incomplete, or an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : Ref(object, LifelineOf(object)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Peek(), other.lifeline) {}

    Ref(const Ref& other) : Ref(other.pointer, other.lifeline) {}
    Ref(Ref&& other) noexcept
        : pointer(std::exchange(other.pointer, nullptr)), lifeline(std::exchange(other.lifeline, nullptr)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(lifeline, other.lifeline);
        return *this;
    }

    ~Ref() {
        if (lifeline && --lifeline->handles == 0) FreeLifeline(lifeline);
    }

    explicit operator bool() const { return lifeline && !lifeline->destroyed; }

    /// Also reaches an object that is destroyed but still pinned. Throws `MissingObjectError` otherwise.
    T* operator->() const {
        if (!lifeline || !lifeline->object) [[unlikely]]
            MissingObjectError::Throw(__PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The living object, or null. Not to be kept across a frame.
    T* Get() const { return *this ? pointer : nullptr; }
    /// Like `Get`, but also gives an object that is destroyed and not yet freed.
    T* Peek() const { return lifeline && lifeline->object ? pointer : nullptr; }
    Object* PeekObject() const { return lifeline ? lifeline->object : nullptr; }

    /// The same object as another kind or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(PeekObject()), lifeline);
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(PeekObject()) != nullptr;
    }

    /// Identity, whether or not the object still lives. Test for absence with `!ref`.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifeline == other.lifeline;
    }
    bool operator==(const Object* object) const { return lifeline == (object ? object->GetLifeline() : nullptr); }
    bool operator==(std::nullptr_t) const = delete;

    Lifeline* GetLifeline() const { return lifeline; }

private:
    template <class>
    friend class Ref;

    Ref(T* object, Lifeline* shared) : pointer(object), lifeline(object ? shared : nullptr) {
        if (lifeline) ++lifeline->handles;
    }

    template <class U>
    static Lifeline* LifelineOf(U* object) {
        const auto* root = dynamic_cast<const Object*>(object);
        return root ? root->GetLifeline() : nullptr;
    }

    [[gnu::noinline]] static void FreeLifeline(Lifeline* unused) { delete unused; }

    T* pointer = nullptr;
    Lifeline* lifeline = nullptr;
};

/// Keeps an object's memory, so that it can be read after it is destroyed. The last pin frees the object.
class Pin {
public:
    Pin() = default;
    explicit Pin(Lifeline* shared) : lifeline(shared && shared->object ? shared : nullptr) {
        if (lifeline) ++lifeline->pins;
    }
    Pin(const Pin& other) : Pin(other.lifeline) {}
    Pin(Pin&& other) noexcept : lifeline(std::exchange(other.lifeline, nullptr)) {}
    Pin& operator=(Pin other) noexcept {
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Pin() {
        if (lifeline && --lifeline->pins == 0) delete std::exchange(lifeline->object, nullptr);
    }

private:
    Lifeline* lifeline = nullptr;
};

/// A handle that also pins: for short-lived records, and for owning an asset made at run time.
template <class T>
class Pinned : public Ref<T> {
public:
    Pinned() = default;
    Pinned(std::nullptr_t) {}
    template <class U>
    Pinned(const Ref<U>& ref) : Ref<T>(ref), pin(ref.GetLifeline()) {}

private:
    Pin pin;
};

/// Makes an object outside the scene, such as a material's private copy. It lives as long as it is pinned.
template <std::derived_from<Object> T, class... Args>
Pinned<T> Make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return std::hash<Lifeline*>{}(ref.GetLifeline()); }
};
