/*
 * Packs glyph fields left to right in rows as tall as their tallest glyph, with a one-pixel gap
 * against bleeding.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Log.h"

Rect GlyphAtlas::Add(int width, int height, std::span<const std::uint8_t> field) {
    if (shelf.Width + width > Side) shelf = {.Y = shelf.Y + shelf.Height + 1};
    if (shelf.Y + height > Side) {
        Log::Warning("The glyph atlas is full");
        return {};
    }
    const PixelRect place{shelf.Width, shelf.Y, width, height};
    page->Write(place, field);
    shelf.Width += width + 1;
    shelf.Height = std::max(shelf.Height, height);
    // Texture rows run downwards, so the bottom-left corner has the larger y.
    return {Vec2(place.X, place.Y + height) / float{Side}, Vec2(place.X + width, place.Y) / float{Side}};
}
