/*
 * Registers the one current set of services and takes it down again. Slot numbers belong to the
 * process and are never reused, while the pointers and the ownership belong to the instance.
 */
#include "engine/core/Services.h"

#include <stdexcept>

Services::Services() {
    if (current) throw std::logic_error("Only one Application can run at a time");
    current = this;
}

Services::~Services() {
    while (!owned.empty()) {
        const auto [slot, service] = std::move(owned.back());
        owned.pop_back();
        // The slot is emptied before the service is released at the end of this round. Whatever a
        // destructor adds meanwhile joins the list, and the loop releases that too.
        slots[slot] = nullptr;
    }
    current = nullptr;
}

std::size_t Services::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

Services& Services::Missing() { throw std::logic_error("No Application is running"); }

void* Services::Store(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = service.get();
    owned.emplace_back(slot, std::move(service));
    return slots[slot];
}
