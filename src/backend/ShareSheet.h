#pragma once

#include <filesystem>
#include <string>

/// A desktop's share sheet: the mail composer with the file attached or, where there is none, the file's folder.
/// Returns at once.
void OpenShareSheet(const std::filesystem::path& file, const std::string& subject);
