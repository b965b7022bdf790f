#pragma once

#include "Drawing.h"

/// Packs rasterized drawings onto pages, writes those into `folder` as bare RGBA rows (which load far quicker than
/// PNG), and returns the YAML that describes the pages and the sprites.
std::string WriteAtlas(const std::vector<Drawing>& drawings, const std::filesystem::path& folder);
