#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "utilities/DataAssetWithID.h"

template <class T>
std::vector<int> IdsOf(const std::vector<Ref<T>>& assets) {
    std::vector<int> ids;
    ids.reserve(assets.size());
    for (const Ref<T>& asset : assets) ids.push_back(IdOrNone(asset));
    return ids;
}

/// The asset that a saved id stands for. -1 stands for none; any other id that is unknown gives none and a warning.
template <class T>
Ref<T> FindSaved(int id) {
    Ref<T> asset = ObjectLookupTable::GetObject<T>(id);
    if (!asset && id != -1)
        Log::Warning("Skipping the saved {0} with the unknown id {1}", ShortTypeName(typeid(T)), id);
    return asset;
}

/// In order, without those that are unknown.
template <class T>
std::vector<Ref<T>> FindAllSaved(const auto& ids) {
    std::vector<Ref<T>> assets;
    for (const int id : ids)
        if (Ref<T> asset = FindSaved<T>(id)) assets.push_back(std::move(asset));
    return assets;
}
