/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it again
 * through its owner's lifetime.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>

#include "engine/storage/FileSystem.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cindersuit-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw FileError("Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // An error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
