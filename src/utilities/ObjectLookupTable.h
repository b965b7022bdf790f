#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

/// An asset that saves refer to by an integer id.
class IObjectWithID {
public:
    virtual ~IObjectWithID() = default;
    virtual Ref<Object> EngineObject() = 0;
    virtual int Id() const = 0;
    virtual void SetID(int id) = 0;
};

/// One id space: the assets of a root type and of all its kinds, each at the index that is its id. Content only
/// declares the table; each asset takes its place in it when it is loaded.
class ObjectLookupTable final : public Asset {
public:
    static constexpr std::string_view POSTFIX = "_Lookup";
    static constexpr std::string_view RESOURCES_PATH = "Lookup Tables/";

    Event<Ref<IObjectWithID>> OnObjectAdded;
    Event<Ref<IObjectWithID>> OnObjectIdChanged;

    static void Describe(Schema<ObjectLookupTable>& type);

    /// The table of `type` itself or, when searching on, that of its `root`. Logs an error when there is none.
    static Ref<ObjectLookupTable> GetLookup(const std::type_info& type, const std::type_info& root,
                                            bool searchParentClass);

    template <class T>
    static Ref<ObjectLookupTable> GetLookup(bool searchParentClass = true) {
        if constexpr (requires { typename T::LookupRoot; })
            return GetLookup(typeid(T), typeid(typename T::LookupRoot), searchParentClass);
        else return {};
    }

    /// Empty, without a log line, when the id is out of range, unused, or that of another kind.
    template <class T>
    static Ref<T> GetObject(int index) {
        const Ref<ObjectLookupTable> table = GetLookup<T>(true);
        return table ? table->Item(index).template As<T>() : Ref<T>();
    }

    /// In the order of their ids.
    template <class T>
    static std::vector<Ref<T>> GetObjectsOfType() {
        const Ref<ObjectLookupTable> table = GetLookup<T>(true);
        return table ? table->AllObjectsOfType<T>() : std::vector<Ref<T>>();
    }

    static std::string GetName(const std::type_info& type);
    static std::string GetResourcesLoadPath(const std::type_info& type);

    Ref<IObjectWithID> Item(int index) const;

    template <class T>
    std::vector<Ref<T>> AllObjectsOfType() const {
        std::vector<Ref<T>> matches;
        for (const Ref<Object>& entry : list)
            if (Ref<T> match = entry.As<T>()) matches.push_back(std::move(match));
        return matches;
    }

    /// Empty slots included.
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    std::string GetTypeName() const;
    /// Throws when no registered type has the table's class name.
    const TypeInfo& GetElementType() const;

    /// Puts an asset at its id unless another is there, and says whether it did.
    bool TryPlace(IObjectWithID& asset);
    /// For authoring: gives the asset a place, or the id of its place. True when the table or the id changed.
    bool ValidateEntry(const Ref<Object>& uObject);
    void ClearAtIndex(int index) { list.at(index) = {}; }
    void NotifyIDChange(const Ref<IObjectWithID>& dataAssetWithID) { OnObjectIdChanged.Invoke(dataAssetWithID); }

private:
    std::vector<Ref<Object>> list;
    std::string className;
};

} // namespace Quorvel::Utilkit
