/*
 * Gathers YAML from folders and loose text as parsed trees, then replays them into a new loader on
 * each `Load`. Adding content only parses it, and a file that fails becomes a line in
 * `syntaxErrors` without stopping the others. `Load` declares, reads and runs the hooks in that
 * order, since each stage relies on what the one before has finished.
 */
#include "engine/assets/Content.h"

#include <algorithm>
#include <atomic>
#include <thread>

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
    std::vector<fs::path> paths;
    try {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".yaml") paths.push_back(entry.path());
    } catch (const std::runtime_error& error) {
        syntaxErrors.push_back(folder.string() + ":0: " + error.what());
        return;
    }
    // Directory iteration has no fixed order; sorting makes files get declared in the same order
    // everywhere.
    std::ranges::sort(paths);

    // Parsing is much of a launch, and the files do not depend on one another. They keep the order of their paths.
    struct Parsed {
        std::shared_ptr<const DataNode> file;
        std::string error;
    };
    std::vector<Parsed> parsed(paths.size());
    // Each thread claims an index by this atomic increment, so no two write to the same slot of
    // `parsed` and no lock is needed.
    std::atomic<std::size_t> next = 0;
    const auto parseSome = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            const fs::path shown = shownAs.empty() ? paths[i] : shownAs / paths[i].lexically_relative(folder);
            try {
                const std::string text = DiskFileSystem().Read(paths[i]);
                try {
                    parsed[i].file = std::make_shared<const DataNode>(ParseYaml(shown, text));
                } catch (const YamlError& error) {
                    parsed[i].error = error.what();
                }
            } catch (const std::runtime_error& error) {
                parsed[i].error = folder.string() + ":0: " + error.what();
            }
        }
    };
    {
        // At a launch the other cores have little else to do meanwhile.
        std::vector<std::jthread> helpers(std::min<std::size_t>(paths.size() / 8, 5));
        // One helper for every 8 files, up to 5: 7 files get none, 20 get 2, and 40 or more get 5.
        // The threads join at the end of this block, so `parsed` is complete before it is gathered
        // below.
        for (std::jthread& helper : helpers) helper = std::jthread(parseSome);
        parseSome();
    }
    for (Parsed& file : parsed)
        if (file.file) files.push_back(std::move(file.file));
        else syntaxErrors.push_back(std::move(file.error));
}

void Content::AddText(const std::string& fileName, const std::string& yaml) {
    try {
        files.push_back(std::make_shared<const DataNode>(ParseYaml(fileName, yaml)));
    } catch (const YamlError& error) {
        syntaxErrors.emplace_back(error.what());
    }
}

std::vector<std::string> Content::Load(Checks checks, const Audit& audit) const {
    // Registered first, so that data files can already be found while fields are read and hooks
    // run.
    for (const fs::path& folder : folders) Resources::AddFolder(folder);

    ContentLoader loader;
    // The loader keeps pointers into these trees. `files` owns them and outlives it.
    for (const auto& file : files) loader.Declare(*file);
    loader.ReadAll();
    loader.RunLoadHooks();
    if (checks == Checks::Authoring) loader.RunAuthoringHooks();
    if (audit) loader.CheckEachAsset(audit);

    std::vector<std::string> lines = syntaxErrors;
    std::ranges::move(loader.MistakeLines(), std::back_inserter(lines));
    return lines;
}
