#pragma once

#include <cmath>
#include <string>

#include "utilities/Utilkit.h"

template <class T>
class Schema;

namespace Quorvel::Utilkit {

/// Add the base, then multiply. The default pair changes nothing.
struct BaseAndMultiplier {
    float baseValue = 0;
    float multiplier = 1;

    static void Describe(Schema<BaseAndMultiplier>& type);

    static BaseAndMultiplier Combine(BaseAndMultiplier first, BaseAndMultiplier second) {
        return {first.baseValue + second.baseValue, first.multiplier * second.multiplier};
    }

    float Value() const { return baseValue * multiplier; }
    bool IsDefault() const { return baseValue == 0 && multiplier == 1; }
    float ModifyBase(float b) const { return (baseValue + b) * multiplier; }
    double ModifyBase(double b) const { return (static_cast<double>(baseValue) + b) * static_cast<double>(multiplier); }

    /// The pair that cancels this one when they are combined.
    BaseAndMultiplier Inverse() const { return {-baseValue, 1 / multiplier}; }
    void Add(BaseAndMultiplier other) { *this = Combine(*this, other); }
    /// The pair applied that many times.
    BaseAndMultiplier operator*(float times) const { return {baseValue * times, std::pow(multiplier, times)}; }

    bool operator==(const BaseAndMultiplier&) const = default;
    std::string ToString() const;
};

} // namespace Quorvel::Utilkit
