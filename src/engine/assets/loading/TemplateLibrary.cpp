/*
 * Works templates out into complete entity trees. Add only notes where a template is written;
 * Expand builds it on first use and keeps the result for later calls. Apply starts an entity from
 * a copy of its base template and lays the written components over it with Merge, while
 * ApplyChildren does the same for each child through Apply. Since Apply calls Expand for the base,
 * nested templates are resolved from the inside out.
 */
#include "engine/assets/loading/TemplateLibrary.h"

#include "engine/core/Format.h"

namespace {

/// The map's entry under the same key as `like`, added as an empty map when it is new.
DataNode& EntryFor(DataNode& map, const DataNode& like) {
    // The cast is sound because `map` itself is not const here. Use the reference before adding to
    // the map again, as its entries may move.
    if (const DataNode* entry = map.Find(like.key)) return const_cast<DataNode&>(*entry);
    return map.children.emplace_back(DataNode{.kind = DataNode::Kind::Map, .key = like.key, .location = like.location});
}

/// Where an entity of that name lies below the children, as a path from them; empty when there is none.
std::string PathBelow(const DataNode& children, std::string_view name) {
    // Searches depth first, and only below the given children, not among them. With a Button
    // inside Panel, the name Button gives `Panel/Button`.
    for (const DataNode& child : children.children) {
        const DataNode* grandchildren = child.IsMap() ? child.Find("Children") : nullptr;
        if (!grandchildren) continue;
        if (grandchildren->Find(name)) return child.key + "/" + std::string(name);
        if (std::string below = PathBelow(*grandchildren, name); !below.empty()) return child.key + "/" + below;
    }
    return {};
}

/// Whether a child is written as changes to one that is there already: a new one would say what it is and where.
bool LooksLikeAnOverride(const DataNode& child) {
    return child.IsMap() && !child.Find("Template") && !child.Find("Rect") && !child.Find("Transform");
}

// The result tells callers whether a null entry removed something or found nothing to remove.
bool Erase(DataNode& map, std::string_view key) {
    return std::erase_if(map.children, [&](const DataNode& entry) { return entry.key == key; }) > 0;
}

// Maps merge key by key: {Size: 12} over {Size: 10, Text: Hi} gives {Size: 12, Text: Hi}. Lists,
// scalars and nulls replace the old value whole.
void Merge(const DataNode& written, DataNode& value, Mistakes& mistakes) {
    // No tag means the kind stays. A different tag replaces everything, so fields of the old kind
    // do not leak into the new one.
    const bool isSameKind = written.tag.empty() || written.tag == value.tag;
    if (!written.IsMap() || !value.IsMap() || !isSameKind || value.children.empty()) {
        value = written;
        return;
    }
    // Has to be checked here, since merging folds repeated keys into one entry and later readers
    // could not see them.
    mistakes.ReportRepeatedKeys(written);
    value.location = written.location;
    for (const DataNode& entry : written.children) Merge(entry, EntryFor(value, entry), mistakes);
}

} // namespace

void TemplateLibrary::Add(const DataNode& entry) {
    // The first template of a name wins. Only a pointer to the entry is stored, so the node must
    // outlive its use here.
    if (!entries.emplace(entry.key, Entry{&entry}).second)
        mistakes.Report(entry.location, Format("there is already a template called {0}", entry.key));
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

const DataNode* TemplateLibrary::Expand(const std::string& name, const SourceLocation& where) {
    const auto found = entries.find(name);
    if (found == entries.end()) {
        mistakes.ReportUnknown(where, "template", name, Names());
        return nullptr;
    }
    Entry& entry = found->second;
    // Set while the template is being built. If A is based on B and B on A, the inner request for
    // A ends here instead of recursing for ever.
    if (entry.expanding) {
        mistakes.Report(where, Format("the template {0} contains itself", name));
        return nullptr;
    }
    if (!entry.expanded) {
        entry.expanding = true;
        entry.expanded = DataNode{.kind = DataNode::Kind::Map, .key = name, .location = entry.written->location};
        Apply(*entry.written, *entry.expanded);
        entry.expanding = false;
    }
    // Stays valid as entries are added, because std::map does not move them and a finished
    // expansion is not rebuilt.
    return &*entry.expanded;
}

void TemplateLibrary::Apply(const DataNode& written, DataNode& entity) {
    if (!written.IsMap()) {
        if (written.IsList() || !written.text.empty())
            mistakes.Report(written.location, "an entity is a map of components");
        return;
    }
    mistakes.ReportRepeatedKeys(written);

    if (const DataNode* base = written.Find("Template")) {
        placed.insert(base->text);
        // The children are copied, so overrides on this entity leave the shared expansion
        // untouched.
        if (const DataNode* expanded = Expand(base->text, base->location)) entity.children = expanded->children;
    }
    // An entity written with one of these drops the other that its template gave. This must come
    // before the loop, which adds the written one.
    if (written.Find("Rect")) Erase(entity, "Transform");
    if (written.Find("Transform")) Erase(entity, "Rect");

    for (const DataNode& entry : written.children) {
        // A null entry removes the component that the template gave. If there is none, the entry
        // is added as written.
        if (entry.key == "Template" || (entry.IsNull() && Erase(entity, entry.key))) continue;
        if (entry.key == "Children") ApplyChildren(entry, EntryFor(entity, entry));
        else Merge(entry, EntryFor(entity, entry), mistakes);
    }
}

void TemplateLibrary::ApplyChildren(const DataNode& written, DataNode& children) {
    if (!written.IsMap() && !written.IsNull())
        return mistakes.Report(written.location, "Children is a map of entities by name");
    mistakes.ReportRepeatedKeys(written);
    // What the template gave, before the children written here are added beside it.
    const DataNode given = children;
    for (const DataNode& child : written.children) {
        // A change to a child that the template does not have here, but has deeper down, is
        // reported with its new path. It is still applied below, as a new entity.
        if (!given.Find(child.key) && LooksLikeAnOverride(child))
            if (const std::string moved = PathBelow(given, child.key); !moved.empty())
                mistakes.Report(child.location,
                                Format("{0} is no longer a child here, so these changes would make a new entity: it "
                                       "is now at {1}",
                                       child.key, moved));
        // A null child removes the given one; when there is none to remove, it becomes an entity
        // without components.
        if (!child.IsNull() || !Erase(children, child.key)) Apply(child, EntryFor(children, child));
    }
}
