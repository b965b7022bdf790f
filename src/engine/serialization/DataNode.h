#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A place in a content file.
struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// One value of a YAML file, with where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key; ///< Set on the children of a map.
    std::string tag; ///< Without the "!".
    std::string text;
    std::vector<DataNode> children;
    SourceLocation location;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const DataNode* Find(std::string_view name) const;
    /// This entry's key as a scalar of its own, to be read like any value.
    DataNode KeyNode() const;
};
