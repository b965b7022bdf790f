#pragma once

#include "Drawing.h"

/// Every drawing, mentioned icon and picture recipe of a content folder, in the order of their names. A recipe or a
/// mention that leads nowhere is left out, so that check-content can report it with its file and line.
std::vector<Drawing> CollectDrawings(const std::filesystem::path& content, const std::filesystem::path& iconSet);
