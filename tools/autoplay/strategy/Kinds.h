#pragma once

#include "engine/serialization/TypeInfo.h"

/// An authored effect or criterion as one particular kind; null when it is another, or absent.
template <class Kind, class Family>
const Kind* As(const Family* value) {
    return dynamic_cast<const Kind*>(value);
}

template <class Kind, class Family>
const Kind* As(const Inline<Family>& value) {
    return As<Kind>(value.get());
}

/// Calls `visit` with each element of a weighted list and its chance of being drawn.
void ForEachChance(const auto& list, auto visit) {
    float total = 0;
    for (const auto& entry : list.Elements) total += entry.weight;
    for (const auto& entry : list.Elements)
        if (entry.weight > 0) visit(entry.element, entry.weight / total);
}
