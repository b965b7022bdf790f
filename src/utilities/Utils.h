#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit::Utils {

/// Starts the routine on its owner. Gives no handle for no routine, or (with an error line) for a destroyed owner.
RoutineHandle RunRoutine(const Ref<Component>& owner, Routine routine);

/// Starts all the routines now, in order, and returns a routine that ends when the last of them has.
Routine WaitAll(const Ref<Component>& owner, std::vector<Routine> routines);

template <std::same_as<Routine>... Routines>
Routine WaitAll(const Ref<Component>& owner, Routines... routines) {
    std::vector<Routine> list;
    (list.push_back(std::move(routines)), ...);
    return WaitAll(owner, std::move(list));
}

inline bool IsAlive(const Ref<Object>& object) { return static_cast<bool>(object); }
/// A component that is enabled on an active entity, or an entity whose own flag is set.
bool IsAliveAndActive(const Ref<Object>& object);

/// Steps through a list cyclically with an index that is off by less than `count`.
constexpr int WrapIndex(int index, int count) { return count == 0 ? index : (index + count) % count; }

bool BoundsCheck(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

/// Throws for an empty list.
const auto& GetValueAtClampedIndex(const auto& list, int index) {
    return list.at(Clamp(index, 0, static_cast<int>(list.size()) - 1));
}

/// Throws for an empty list.
const auto& GetValueAtLoopedIndex(const auto& list, int index) {
    const int count = static_cast<int>(list.size());
    return list.at(count == 0 ? 0 : WrapIndex(index % count, count));
}

/// Not clamped.
constexpr float Remap(float fromValue, float fromLow, float fromHigh, float toLow, float toHigh) {
    return (fromValue - fromLow) / (fromHigh - fromLow) * (toHigh - toLow) + toLow;
}

} // namespace Quorvel::Utilkit::Utils
