#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/loading/Mistakes.h"

/// The templates as they are written, and with every nested template and override worked in.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Mistakes& sink) : mistakes(sink) {}

    void Add(const DataNode& entry);
    std::vector<std::string> Names() const;

    /// Null, with a report at `where`, when there is no such template or it contains itself.
    const DataNode* Expand(const std::string& name, const SourceLocation& where);
    /// Whether an entity of a template that was expanded so far starts from this one.
    bool IsPlaced(const std::string& name) const { return placed.contains(name); }

private:
    struct Entry {
        const DataNode* written = nullptr;
        std::optional<DataNode> expanded;
        bool expanding = false;
    };

    void Apply(const DataNode& written, DataNode& entity);
    void ApplyChildren(const DataNode& written, DataNode& children);

    Mistakes& mistakes;
    std::map<std::string, Entry> entries;
    std::set<std::string> placed;
};
