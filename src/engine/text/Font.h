#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

/// One typeface. All its measures are in sizes: 1 is the size that a text is set at.
class Font {
public:
    struct Glyph {
        unsigned Id = 0;
        /// The index of the character that it stands for.
        int Character = 0;
        /// With the kerning against the next one.
        float Advance = 0;
        Vec2 Offset{0};
    };

    struct Picture {
        /// From the pen's place on the baseline; empty for a blank.
        Rect Bounds;
        Rect Uv;
    };

    /// This launch's font of that name. One that cannot be read logs an error, once, and has no glyphs.
    static Font& Named(const std::string& name);
    static std::optional<std::filesystem::path> FindFile(const std::string& name);

    explicit Font(const std::string& name);
    ~Font();

    float CapHeight() const { return capHeight; }
    std::vector<Glyph> Shape(std::span<const RichCharacter> text) const;
    /// Where a glyph lies in the `GlyphAtlas`.
    const Picture& PictureOf(unsigned glyph);

private:
    struct Faces;

    Picture Render(unsigned glyph);

    std::unique_ptr<Faces> faces;
    std::unordered_map<unsigned, Picture> pictures;
    float capHeight = 0.7f;
};
