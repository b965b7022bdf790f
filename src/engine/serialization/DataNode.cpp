/*
 * Finds a map's entry by key, the first match winning, and reads a "~" key as null.
 */
#include "engine/serialization/DataNode.h"

const DataNode* DataNode::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    for (const DataNode& child : children)
        if (child.key == name) return &child;
    return nullptr;
}

DataNode DataNode::KeyNode() const {
    return {.kind = key == "~" ? Kind::Null : Kind::Scalar, .text = key, .location = location};
}
