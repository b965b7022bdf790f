#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// Holds everything that would otherwise be a static variable, so that each launch (each `Application`) starts afresh.
class Services {
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    /// Releases the services in the reverse of the order in which they came.
    ~Services();

    static Services& Current() { return current ? *current : Missing(); }
    static bool Exist() { return current != nullptr; }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    /// Supplies the implementation of an interface, such as the file system or the sound device.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        return *static_cast<T*>(Store(SlotOf<T>(), std::move(service)));
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    static std::size_t NewSlot();
    [[noreturn]] static Services& Missing();
    void* Store(std::size_t slot, std::shared_ptr<void> service);

    static inline Services* current = nullptr;
    std::vector<void*> slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned;
};

/// This launch's one `T`, made on first use.
template <class T>
T& Service() {
    Services& services = Services::Current();
    T* service = services.Find<T>();
    return service ? *service : services.Provide(std::make_shared<T>());
}

/// This launch's `T` if there is one. Never makes it, so it is the form to use in destructors.
template <class T>
T* FindService() {
    return Services::Exist() ? Services::Current().Find<T>() : nullptr;
}
