#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "utilities/Utils.h"
#include "utilities/assets/DataAssetSingleton.h"

namespace Quorvel::Utilkit {

class IIndexable {
public:
    virtual ~IIndexable() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

/// A named item that remembers its place in a `DataAssetList`.
class DataAssetListItem : public Asset, public IIndexable {
public:
    std::string Name;
    int id = 0;

    static void Describe(Schema<DataAssetListItem>& type) {
        type.Field("Name", &DataAssetListItem::Name);
        type.Field("id", &DataAssetListItem::id);
    }

    int Index() const override { return id; }
    void SetIndex(int index) override { id = index; }
};

/// An ordered list of assets that each store their own index.
template <std::derived_from<IIndexable> T>
class DataAssetList : public Asset {
public:
    static void Describe(Schema<DataAssetList>& type) { type.Field("subAssets", &DataAssetList::subAssets); }

    const std::vector<Ref<T>>& Items() const { return subAssets; }
    /// Empty outside the list.
    Ref<T> GetItem(int index) const { return Utils::BoundsCheck(subAssets, index) ? subAssets[index] : nullptr; }

    /// Moves each item to its index where that is free, later items first; the rest fill the holes from the top.
    virtual void Reorder() {
        std::vector<Ref<T>> slots(subAssets.size());
        std::vector<Ref<T>> displaced;
        for (auto item = subAssets.rbegin(); item != subAssets.rend(); ++item) {
            if (!*item) continue;
            const int index = (*item)->Index();
            if (Utils::BoundsCheck(slots, index) && !slots[index]) slots[index] = *item;
            else displaced.push_back(*item);
        }
        for (const Ref<T>& item : displaced) PutInHighestHole(item, slots);
        subAssets = std::move(slots);
    }

    void OnEdited() override {
        for (int index = 0; const Ref<T>& item : subAssets) {
            if (item) item->SetIndex(index);
            ++index;
        }
    }

private:
    static void PutInHighestHole(const Ref<T>& item, std::vector<Ref<T>>& slots) {
        const auto hole = std::find_if(slots.rbegin(), slots.rend(), std::logical_not());
        if (hole == slots.rend()) return Log::Error("No space for {0}", item);
        *hole = item;
        item->SetIndex(static_cast<int>(slots.rend() - hole) - 1);
    }

    std::vector<Ref<T>> subAssets;
};

/// A list of `U` that loads itself, as a `DataAssetSingleton` does. `T` is the deriving type.
template <class T, class U>
class SingletonDataAssetList : public DataAssetList<U> {
public:
    std::string path;

    static void Describe(Schema<SingletonDataAssetList>& type) {
        type.template Base<DataAssetList<U>>();
        type.Field("path", &SingletonDataAssetList::path);
    }

    static Ref<T> Singleton() { return DataAssetSingleton<T>::Singleton(); }
    static Ref<U> FromId(int id) { return Singleton()->GetItem(id); }
};

} // namespace Quorvel::Utilkit
