#pragma once

#include <string>

#include "engine/Application.h"
#include "engine/storage/FileSystem.h"

/// The files of the running application's save folder, by name.
namespace SaveFiles {

inline const std::string Run = "devSave.dat";
inline const std::string Profile = "playerStats.dat";

inline FileSystem::Path PathOf(const std::string& name) {
    return Application::Current().Options().DataFolder / "SaveData" / "0" / name;
}

/// Empty when there is no such file.
inline std::string Read(const std::string& name) {
    return FileSystem::Current().Exists(PathOf(name)) ? FileSystem::Current().Read(PathOf(name)) : "";
}

inline void Write(const std::string& name, std::string_view text) {
    FileSystem::Current().CreateFolder(PathOf(name).parent_path());
    FileSystem::Current().WriteSafely(PathOf(name), text);
}

} // namespace SaveFiles
