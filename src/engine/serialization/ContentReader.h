#pragma once

#include <functional>

#include "engine/serialization/DataNode.h"
#include "engine/serialization/Schema.h"

/// What a type's `ReadContent` shorthand reads its parts with.
class ContentReader {
public:
    virtual ~ContentReader() = default;

    /// `value` must stay where it is until loading ends: size a list before reading its elements.
    template <class T>
    void Read(const DataNode& node, T& value) {
        ReadValue(node, TypeOf<T>(), &value);
    }

    virtual void ReadValue(const DataNode& node, const TypeInfo& type, void* value) = 0;
    /// Reads a map into a record's fields, without asking its `ReadContent`.
    virtual void ReadFields(const DataNode& node, const TypeInfo& type, void* record) = 0;
    virtual void Report(const DataNode& node, std::string whatIsWrong) = 0;
    /// Runs a check once all content is loaded; what it reports is put at `node`.
    virtual void CheckLater(const DataNode& node, std::function<void(ContentProblems&)> check) = 0;
    /// The asset or component that is being read.
    virtual Object* Owner() const = 0;
};
