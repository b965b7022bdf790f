#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"

/// A desktop's share sheet: the mail composer with the file attached or, where there is none, the file's folder.
/// Returns at once; `done` hears later whether either opened.
void OpenShareSheet(const std::filesystem::path& file, const std::string& subject, Platform::Outcome done);
/// The desktop's file browser on a folder. Returns at once; `done` hears later whether it opened.
void OpenFileBrowser(const std::filesystem::path& folder, Platform::Outcome done);
