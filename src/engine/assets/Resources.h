#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

/// The store of this launch's assets and templates, by the names that content gave them.
class Resources {
public:
    /// The asset called `name` that is a `T`; for `Entity` or a component type, the template. Empty when there is none.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        for (const Ref<Object>& candidate : Named(name))
            if (Ref<T> match = candidate.As<T>()) return match;
        return {};
    }

    /// Every asset that is a `T`, in the order of the content files.
    template <class T>
    static std::vector<Ref<T>> All() {
        std::vector<Ref<T>> matches;
        for (const Pinned<Asset>& asset : Assets())
            if (Ref<T> match = asset.As<T>()) matches.push_back(match);
        return matches;
    }

    /// Adds an asset that was made in code.
    template <std::derived_from<Asset> T>
    static Ref<T> Create(std::string name) {
        const Pinned<T> asset = Make<T>();
        Add(std::move(name), asset);
        return asset;
    }
    static void Add(std::string name, Pinned<Asset> asset);
    static void AddTemplate(Ref<Entity> root);

    /// The assets of that name, then the template of that name followed by its root's components.
    static std::vector<Ref<Object>> Named(std::string_view name);
    static const std::vector<Pinned<Asset>>& Assets();

    /// Where a data file (an atlas, a font, a shader, samples) lies, given its path within a content folder.
    static std::optional<std::filesystem::path> FindFile(const std::filesystem::path& relative);
    static std::optional<std::string> LoadText(const std::filesystem::path& relative);
    static void AddFolder(std::filesystem::path folder);

private:
    std::vector<Pinned<Asset>> assets;
    std::multimap<std::string, Ref<Asset>, std::less<>> assetsByName;
    std::map<std::string, Ref<Entity>, std::less<>> templates;
    std::vector<std::filesystem::path> folders;
};
