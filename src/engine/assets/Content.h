#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/serialization/DataNode.h"
#include "engine/serialization/TypeInfo.h"

/// The parsed YAML of one or more content folders. It belongs to no launch, so many can load it without parsing again.
class Content {
public:
    /// What the build put beside the running executable: the authored folder "content" and the generated "assets".
    static Content BesideExecutable();
    static std::filesystem::path ExecutableFolder();

    /// Parses every .yaml file under the folder, in the order of their paths. Mistakes call the folder `shownAs`.
    void AddFolder(const std::filesystem::path& folder, const std::filesystem::path& shownAs = {});
    void AddText(const std::string& fileName, const std::string& yaml);

    enum class Checks {
        Launch,   ///< Everything that would break the game.
        Authoring ///< Also the `OnEdited` hooks.
    };

    /// A further check of each asset, for what only the game can judge.
    using Audit = std::function<void(const Ref<Object>& asset, ContentProblems& problems)>;

    /// Fills the running application's resource store. Returns every mistake as "file:line: what is wrong".
    [[nodiscard]] std::vector<std::string> Load(Checks checks = Checks::Launch, const Audit& audit = {}) const;

private:
    std::vector<std::filesystem::path> folders;
    std::vector<std::shared_ptr<const DataNode>> files;
    std::vector<std::string> syntaxErrors;
};
