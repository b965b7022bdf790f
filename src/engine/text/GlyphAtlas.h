#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

/// The one texture that holds the distance fields of all fonts, so that all text can share a draw call. Glyphs are
/// added when they are first drawn.
class GlyphAtlas {
public:
    static constexpr int PixelsPerSize = 72;
    /// How many pixels a field reaches to either side of the edge.
    static constexpr int Spread = 10;

    /// A distance, given in sizes, in the field's values.
    static constexpr float FieldWidth(float distance) {
        return std::min(distance * PixelsPerSize / Spread * 0.5f, 0.45f);
    }

    Texture& Page() const { return *page; }

    /// Returns the texture coordinates of the bottom-left and the top-right corner; empty when there is no room left.
    Rect Add(int width, int height, std::span<const std::uint8_t> field);

private:
    static constexpr int Side = 2048;

    Pinned<Texture> page = Texture::Create(Side, Side, 1);
    /// The row being filled; its width is what is taken so far.
    PixelRect shelf;
};
