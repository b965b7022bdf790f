#pragma once

#include <unordered_set>
#include <vector>

#include "engine/serialization/Schema.h"

/// A set that is saved as the array of its elements, and enumerates in the order in which they came.
template <class T>
class SerializedHashSet {
public:
    static void Describe(Schema<SerializedHashSet>& type) {
        type.Field("_serializedValues", &SerializedHashSet::values);
    }

    /// False when it was there already.
    bool Add(const T& value) {
        if (!index.insert(value).second) return false;
        values.push_back(value);
        return true;
    }
    bool Remove(const T& value) { return index.erase(value) > 0 && std::erase(values, value) > 0; }
    bool Contains(const T& value) const { return index.contains(value); }
    void Clear() { *this = {}; }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }

    void OnAfterDeserialize() {
        index.clear();
        for (const T& value : std::exchange(values, {})) Add(value);
    }

private:
    std::vector<T> values;
    std::unordered_set<T> index;
};
