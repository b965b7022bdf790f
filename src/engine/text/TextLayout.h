#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

/// A text that has been shaped once, and can then be broken into lines for any rectangle.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& textStyle);

    int CharacterCount() const { return static_cast<int>(characters.size()); }
    /// What it takes up at full size when it wraps at `width`.
    Vec2 Measure(float width) const;

    /// Finds the largest size at which the text fits. Along an axis of no length there is no limit.
    void FitInto(Vec2 room);
    float Size() const { return size; }
    bool Overflows() const { return overflows; }

    /// `align` is the share of the spare room that lies to the left and above. `offsets` may be shorter than the text.
    void BuildQuads(const Rect& rect, Vec2 align, Color tint, std::span<const Vec2> offsets,
                    std::vector<GlyphQuad>& quads) const;

private:
    /// A range of glyphs, measured in sizes.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 0;
    };

    const RichCharacter& CharacterAt(std::size_t glyph) const { return characters[glyphs[glyph].Character]; }
    bool MayBreakBefore(std::size_t glyph) const;
    Line NextLine(std::size_t begin, float limit) const;
    std::vector<Line> BreakLines(float width, float atSize) const;
    Vec2 Extent(const std::vector<Line>& broken) const;
    bool TrySize(float candidate, Vec2 room);
    GlyphQuad QuadOf(std::size_t glyph, const Font::Picture& picture, Vec2 pen, Color tint) const;

    TextStyle style;
    Font& font;
    std::vector<RichCharacter> characters;
    std::vector<Font::Glyph> glyphs;

    std::optional<Vec2> fittedRoom;
    std::vector<Line> lines;
    float size = 0;
    bool overflows = false;
};
