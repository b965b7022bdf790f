/*
 * Breaks a text into lines, finds the largest size at which it fits and builds its quads. Shaping
 * happens once, in the constructor: advances and widths are in sizes, so another size only needs
 * new line breaks. `FitInto` leaves the size and lines that `BuildQuads` reads, so it has to run
 * first.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphAtlas.h"

namespace {

constexpr float BoldWeight = 0.014f;
constexpr float ItalicSlant = 0.2f;
/// In units, so that rounding never breaks a text in a rectangle that was fitted to it.
constexpr float Slack = 0.05f;

bool IsBlank(char32_t code) { return code <= ' '; }
// Setting bit 0x20 folds capitals onto small letters: G, 0x47, becomes g, 0x67.
bool IsLetter(char32_t code) { return (code | 0x20) >= 'a' && (code | 0x20) <= 'z'; }

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& textStyle)
    : style(textStyle),
      font(Font::Named(style.Font)),
      characters(ParseRichText(text, style.Size)),
      glyphs(font.Shape(characters)) {
    for (Font::Glyph& glyph : glyphs) {
        const RichCharacter& character = characters[glyph.Character];
        // Bold grows a letter on both sides, hence twice the weight. A bold advance of 0.5 at
        // scale 2 becomes (0.5 + 0.028) * 2 = 1.056.
        glyph.Advance = (glyph.Advance + (character.Bold ? 2 * BoldWeight : 0)) * character.Scale;
    }
}

// Looks at the glyph before, so it must not be asked about the first one. A hyphen allows a break
// before a letter, as in "well-known", but "3-5" stays together.
bool TextLayout::MayBreakBefore(std::size_t glyph) const {
    const char32_t before = CharacterAt(glyph - 1).Code;
    return IsBlank(before) || (before == '-' && IsLetter(CharacterAt(glyph).Code));
}

/// A word that is longer than the limit stays whole. Blanks at the end count for nothing.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float limit) const {
    Line line{begin, begin};
    std::optional<Line> lastBreak;
    for (float pen = 0; line.end < glyphs.size();) {
        const RichCharacter& character = CharacterAt(line.end);
        pen += glyphs[line.end].Advance;
        if (!IsBlank(character.Code)) {
            // The line is saved as it stood before this glyph. With advances of 1 and a limit of
            // 4, "aa bb" saves a line of three glyphs, 2 wide, at the first b, and returns it when
            // the second b reaches 5.
            if (line.width > 0 && MayBreakBefore(line.end)) lastBreak = line;
            if (pen > limit && lastBreak) return *lastBreak;
            line.width = pen;
        }
        line.scale = std::max(line.scale, character.Scale);
        ++line.end;
        // The line break belongs to the line it ends, so each line takes at least one glyph and
        // `BreakLines` comes to an end.
        if (character.Code == '\n') break;
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width, float atSize) const {
    // The limit is in sizes too: a width of 200 at size 40 allows about 5. No wrapping, or no
    // width, means no limit.
    const float limit = style.Wrap && width > 0 ? (width + Slack) / atSize : std::numeric_limits<float>::infinity();
    std::vector<Line> broken;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = broken.back().end)
        broken.push_back(NextLine(begin, limit));
    return broken;
}

Vec2 TextLayout::Extent(const std::vector<Line>& broken) const {
    Vec2 extent(0);
    for (const Line& line : broken)
        extent = {std::max(extent.x, line.width), extent.y + line.scale * style.LineSpacing};
    return extent;
}

Vec2 TextLayout::Measure(float width) const { return Extent(BreakLines(width, style.Size)) * style.Size; }

// Size, lines and overflow are stored even when the candidate does not fit, so the last call
// decides what is drawn.
bool TextLayout::TrySize(float candidate, Vec2 room) {
    size = candidate;
    lines = BreakLines(room.x, size);
    // The space above the first line and below the last may lie outside.
    const Vec2 needed = (Extent(lines) - Vec2(0, style.LineSpacing - 1)) * size;
    // A room of 0 in one direction is unlimited there. The width gets twice the slack because
    // `BreakLines` has already allowed one.
    overflows = (room.x > 0 && needed.x > room.x + 2 * Slack) || (room.y > 0 && needed.y > room.y + Slack);
    return !overflows;
}

void TextLayout::FitInto(Vec2 room) {
    // The room is noted before anything is tried, so asking again with the same one keeps the
    // earlier result. The full size comes first, since most of the work is saved when it fits.
    if (std::exchange(fittedRoom, room) == room || TrySize(style.Size, room)) return;
    float fitting = std::min(style.MinSize, style.Size);
    float tooLarge = style.Size;
    // Eight halvings narrow a range from 20 to 40 down to 20 / 256, about 0.08.
    for (int step = 0; step < 8; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (TrySize(middle, room) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the best one is set again. If none did fit,
    // this is the least size, with the overflow noted.
    TrySize(fitting, room);
}

void TextLayout::BuildQuads(const Rect& rect, Vec2 align, Color tint, std::span<const Vec2> offsets,
                            std::vector<GlyphQuad>& quads) const {
    quads.clear();
    // The y axis points up: an `align.y` of 0 starts at the top edge, and 0.5 leaves half the
    // spare height above.
    float top = rect.Max.y - (rect.Height() - Extent(lines).y * size) * align.y;
    for (const Line& line : lines) {
        // Capitals and figures sit in the middle of their line, whatever the font says of its accents and tails.
        Vec2 pen(rect.Min.x + (rect.Width() - line.width * size) * align.x,
                 top - (style.LineSpacing + font.CapHeight()) / 2 * line.scale * size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Picture& picture = font.PictureOf(glyphs[i].Id);
            // Offsets go by character and not by glyph, and the list may be empty or short.
            const Vec2 offset = glyphs[i].Character < std::ssize(offsets) ? offsets[glyphs[i].Character] : Vec2(0);
            // Blanks, and glyphs that found no room in the atlas, draw nothing but still move the
            // pen.
            if (picture.Uv.Width() > 0) quads.push_back(QuadOf(i, picture, pen + offset, tint));
            pen.x += glyphs[i].Advance * size;
        }
        top -= style.LineSpacing * line.scale * size;
    }
}

GlyphQuad TextLayout::QuadOf(std::size_t glyph, const Font::Picture& picture, Vec2 pen, Color tint) const {
    const RichCharacter& character = CharacterAt(glyph);
    const auto corner = [&](float x, float y) {
        // The slant grows with the height above the baseline: a point at 0.7 moves right by 0.14,
        // and one on the baseline stays.
        const Vec2 point(character.Italic ? x + y * ItalicSlant : x, y);
        return pen + (point + glyphs[glyph].Offset) * (size * character.Scale);
    };
    const auto [low, high] = picture.Bounds;
    // The corners go from bottom-left by way of top-left to bottom-right. A character's own colour
    // still takes on the alpha of the label's tint, so it fades with the rest.
    return {{corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)},
            picture.Uv,
            character.Tint ? character.Tint->WithAlpha(character.Tint->a * tint.a) : tint,
            character.Bold ? GlyphAtlas::FieldWidth(BoldWeight) : 0};
}
