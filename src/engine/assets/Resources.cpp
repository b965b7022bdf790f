/*
 * Keeps the assets and templates in the `Resources` service and finds them by name. An asset is
 * entered twice: in a list that keeps the order of adding, and in a multimap, so that several
 * assets can share a name. Templates have one slot for each name.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Services.h"
#include "engine/scene/Component.h"
#include "engine/storage/FileSystem.h"

void Resources::Add(std::string name, Pinned<Asset> asset) {
    Resources& store = Service<Resources>();
    // The asset takes a copy, because the next line moves `name` into the index.
    asset->SetObjectName(name);
    store.assetsByName.emplace(std::move(name), asset);
    store.assets.push_back(std::move(asset));
}

void Resources::AddTemplate(Ref<Entity> root) {
    // A later template of the same name replaces the earlier one.
    Ref<Entity>& slot = Service<Resources>().templates[root->ObjectName()];
    slot = std::move(root);
}

std::vector<Ref<Object>> Resources::Named(std::string_view name) {
    const Resources& store = Service<Resources>();
    std::vector<Ref<Object>> named;
    for (auto [asset, end] = store.assetsByName.equal_range(name); asset != end; ++asset)
        named.emplace_back(asset->second);
    if (const auto root = store.templates.find(name); root != store.templates.end() && root->second) {
        // The root goes before its components, and `Load` takes the first match, so of several
        // components that fit, the first attached one wins.
        named.emplace_back(root->second);
        named.insert(named.end(), root->second->Components().begin(), root->second->Components().end());
    }
    return named;
}

const std::vector<Pinned<Asset>>& Resources::Assets() { return Service<Resources>().assets; }

std::optional<std::filesystem::path> Resources::FindFile(const std::filesystem::path& relative) {
    std::error_code unreadable;
    // Folders are tried in the order they were added, and the first that has the file wins. With
    // the error code, a path that cannot be examined counts as absent instead of throwing.
    for (const std::filesystem::path& folder : Service<Resources>().folders)
        if (std::filesystem::is_regular_file(folder / relative, unreadable)) return folder / relative;
    return {};
}

std::optional<std::string> Resources::LoadText(const std::filesystem::path& relative) {
    const auto file = FindFile(relative);
    return file ? std::optional(DiskFileSystem().Read(*file)) : std::nullopt;
}

void Resources::AddFolder(std::filesystem::path folder) { Service<Resources>().folders.push_back(std::move(folder)); }
