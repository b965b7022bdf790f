#pragma once

#include <filesystem>
#include <stop_token>
#include <vector>

/// The files in a folder and in those of its subfolders that can be read, relative to it and in order.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

/// Writes the files under a folder as a zip archive, in place of any file of that name. Safe on any thread.
/// Throws `FileError` when it fails or is stopped, and then leaves no partial archive.
void ZipFolder(const std::filesystem::path& folder, const std::filesystem::path& archive, std::stop_token stop = {});
