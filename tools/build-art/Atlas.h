#pragma once

#include "Drawing.h"

/// The sprites that go onto a page of their own, ahead of the others, since the title shows them.
class TitleSprites {
public:
    /// One name a line, with `#` comments; a name that ends in `/` takes every sprite whose name begins with it.
    static TitleSprites Read(const std::filesystem::path& list);
    bool Contains(const std::string& sprite) const;

private:
    std::vector<std::string> names;
};

/// Packs rasterized drawings onto pages, writes those into `folder` as bare RGBA rows (which load far quicker than
/// PNG), and returns the YAML that describes the pages and the sprites.
std::string WriteAtlas(const std::vector<Drawing>& drawings, const TitleSprites& title,
                       const std::filesystem::path& folder);
