#include "engine/assets/Content.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/loading/ContentLoader.h"
#include "engine/serialization/Yaml.h"
#include "engine/storage/FileSystem.h"

namespace fs = std::filesystem;

fs::path Content::ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Content Content::BesideExecutable() {
    Content content;
    content.AddFolder(ExecutableFolder() / "content", "content");
    content.AddFolder(ExecutableFolder() / "assets");
    return content;
}

void Content::AddFolder(const fs::path& folder, const fs::path& shownAs) {
    folders.push_back(folder);
    try {
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".yaml") paths.push_back(entry.path());
        std::ranges::sort(paths);
        for (const fs::path& path : paths)
            AddText(shownAs.empty() ? path : shownAs / path.lexically_relative(folder), DiskFileSystem().Read(path));
    } catch (const std::runtime_error& error) {
        syntaxErrors.push_back(folder.string() + ":0: " + error.what());
    }
}

void Content::AddText(const std::string& fileName, const std::string& yaml) {
    try {
        files.push_back(std::make_shared<const DataNode>(ParseYaml(fileName, yaml)));
    } catch (const YamlError& error) {
        syntaxErrors.emplace_back(error.what());
    }
}

std::vector<std::string> Content::Load(Checks checks, const Audit& audit) const {
    for (const fs::path& folder : folders) Resources::AddFolder(folder);

    ContentLoader loader;
    for (const auto& file : files) loader.Declare(*file);
    loader.ReadAll();
    loader.RunLoadHooks();
    if (checks == Checks::Authoring) loader.RunAuthoringHooks();
    if (audit) loader.CheckEachAsset(audit);

    std::vector<std::string> lines = syntaxErrors;
    std::ranges::move(loader.MistakeLines(), std::back_inserter(lines));
    return lines;
}
