/*
 * Keeps assets in lists where an asset's index is its id, and finds the right list for a type.
 * `GetLookup` tries two caches, then a resource named after the type, then the table of the root
 * type. `TryPlace` is the one place where a list grows, and it may leave empty slots that `Item`
 * returns as empty references. `ValidateEntry` builds on both to reconcile an asset's id with its
 * slot.
 */
#include "utilities/ObjectLookupTable.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Services.h"

namespace Quorvel::Utilkit {
namespace {

using TableCache = std::unordered_map<std::type_index, Ref<ObjectLookupTable>>;

// A type's own table is kept apart from one borrowed from its root, so that a caller who does not
// search the parent is never handed a borrowed table.
struct LookupCaches {
    TableCache lookupTables;
    TableCache childLookupTables;
};

Ref<ObjectLookupTable> Cached(const TableCache& cache, const std::type_info& type) {
    const auto found = cache.find(type);
    return found == cache.end() ? nullptr : found->second;
}

} // namespace

void ObjectLookupTable::Describe(Schema<ObjectLookupTable>& type) {
    type.Field("className", &ObjectLookupTable::className);
}

Ref<ObjectLookupTable> ObjectLookupTable::GetLookup(const std::type_info& type, const std::type_info& root,
                                                    bool searchParentClass) {
    LookupCaches& caches = Service<LookupCaches>();
    if (auto table = Cached(caches.lookupTables, type)) return table;
    if (auto table = Cached(caches.childLookupTables, type); table && searchParentClass) return table;

    // Only successful loads are cached, so a type without a table of its own or of its root tries
    // the load again on each call.
    if (auto table = Resources::Load<ObjectLookupTable>(GetResourcesLoadPath(type))) {
        table->className = FullTypeName(type);
        return caches.lookupTables[type] = table;
    }
    // The inner call has the root as its type and searching switched off, so it goes no deeper. If
    // it fails too, an error is logged for the root and then one for `type`.
    if (searchParentClass && type != root)
        if (auto table = GetLookup(root, root, false)) return caches.childLookupTables[type] = table;

    Log::Error("Unable to load lookup table for {0}", FullTypeName(type));
    return {};
}

std::string ObjectLookupTable::GetName(const std::type_info& type) { return ShortTypeName(type).append(POSTFIX); }

std::string ObjectLookupTable::GetResourcesLoadPath(const std::type_info& type) {
    return std::string(RESOURCES_PATH) + GetName(type);
}

Ref<IObjectWithID> ObjectLookupTable::Item(int index) const {
    return index >= 0 && index < std::ssize(list) ? list[index].As<IObjectWithID>() : nullptr;
}

std::string ObjectLookupTable::GetTypeName() const {
    std::string_view name = ObjectName();
    if (name.starts_with(RESOURCES_PATH)) name.remove_prefix(RESOURCES_PATH.size());
    // "Lookup Tables/Suit_Lookup" becomes "Suit": the path went above, and the name ends at the
    // first postfix.
    const std::size_t postfix = name.find(POSTFIX);
    if (postfix != std::string_view::npos) return std::string(name.substr(0, postfix));
    Log::Error("Lookup table has an incorrectly set up name");
    return {};
}

const TypeInfo& ObjectLookupTable::GetElementType() const {
    for (const auto& [name, type] : TypeRegistry::Instance().All())
        if (type->fullName == className) return *type;
    throw std::runtime_error("Couldn't find type " + className);
}

bool ObjectLookupTable::TryPlace(IObjectWithID& asset) {
    const int id = asset.Id();
    if (id < 0) return false;
    // With 3 slots and id 7 the list grows to 8, leaving 3 to 6 empty.
    if (id >= std::ssize(list)) list.resize(static_cast<std::size_t>(id) + 1);
    // Also false when the slot already holds this same asset.
    if (list[id]) return false;
    list[id] = asset.EngineObject();
    return true;
}

bool ObjectLookupTable::ValidateEntry(const Ref<Object>& uObject) {
    const Ref<IObjectWithID> asset = uObject.As<IObjectWithID>();
    // Nothing changes for an object without an id, or for one already in the slot of its id.
    if (!asset || asset->EngineObject() != uObject || Item(asset->Id()) == asset) return false;

    if (TryPlace(*asset)) {
        Log::Info("Added {0} to the lookup table {1} at it's assigned ID {2}", uObject->ObjectName(), ObjectName(),
                  asset->Id());
        OnObjectAdded.Invoke(asset);
    } else if (const auto place = std::ranges::find(list, uObject); place != list.end()) {
        // The asset's id is negative or taken, but it has a slot already, so the table wins: an
        // asset in slot 4 whose id was changed to an occupied 2 gets 4 back.
        asset->SetID(static_cast<int>(place - list.begin()));
        Log::Info("Found asset {0} in the lookup table {1} at index {2} so adjusted it's ID to match",
                  uObject->ObjectName(), ObjectName(), asset->Id());
        OnObjectIdChanged.Invoke(asset);
    } else {
        const auto hole = std::ranges::find_if(list, [](const Ref<Object>& entry) { return !entry; });
        // Without a hole the search ends at the end of the list, so a full list of 5 gives id 5
        // and grows by one. The id must be set before `TryPlace`, which reads it.
        asset->SetID(static_cast<int>(hole - list.begin()));
        TryPlace(*asset);
        Log::Info("Added new asset {0} to lookup table {1} at index {2}", uObject->ObjectName(), ObjectName(),
                  asset->Id());
        OnObjectAdded.Invoke(asset);
    }
    return true;
}

} // namespace Quorvel::Utilkit
