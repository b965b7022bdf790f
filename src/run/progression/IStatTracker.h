#pragma once

#include <functional>

/// A set of numbered statistics. `T` is the enumeration that names them, and `U` is `int` or `float`.
template <class T, class U>
class IStatTracker {
public:
    virtual ~IStatTracker() = default;

    virtual U SetStat(T stat, U value) = 0;
    /// 0 for a statistic that was never written.
    virtual U GetStat(T stat) const = 0;

    /// Writes nothing when the function leaves the value as it is.
    virtual U CustomModifyStat(T stat, const std::function<U(U)>& modifyMethod) {
        const U old = GetStat(stat);
        const U modified = modifyMethod(old);
        if (modified != old) SetStat(stat, modified);
        return modified;
    }
};
