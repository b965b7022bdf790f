#pragma once

#include <unordered_map>
#include <vector>

#include "engine/serialization/TypeInfo.h"

/// Pairs objects with their clones, and copies authored fields so that references to an original lead to its clone.
class CloneMap {
public:
    /// Makes a default object of the same registered kind. Its fields follow with `CopyFields`.
    Pinned<Object> AddBlankClone(const Object& original);
    /// For a clone that was made by other means, and needs no fields copied.
    void AddPair(const Object& original, Object& clone) { clones[&original] = &clone; }

    void CopyFields() const;
    /// The object itself when it was not cloned.
    Object* CloneOf(Object* original) const;

private:
    void CopyValue(const TypeInfo& type, void* to, void* from) const;
    void CopyRecord(const TypeInfo& type, void* to, void* from) const;
    void Redirect(const TypeInfo& type, void* value) const;

    std::unordered_map<const Object*, Object*> clones;
    std::vector<std::pair<AnyValue, AnyValue>> blanks;
};
