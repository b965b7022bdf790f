#pragma once

#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/graphics/Bitmap.h"

/// Pixels to draw with: a page that the art build wrote, or a picture made at run time. A page or a copy is not read
/// until somebody needs its pixels. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture final : public Asset {
public:
    static void Describe(Schema<Texture>& type);
    void Validate(ContentProblems& problems) const;

    /// All zero, to be filled with `Write`. One channel makes a distance field, four a picture.
    static Pinned<Texture> Create(int width, int height, int channels);
    /// A picture of its own, with the pixels of one part of a page.
    static Pinned<Texture> CopyOf(const Ref<Texture>& page, PixelRect region);

    int Width() const { return width; }
    int Height() const { return height; }
    int Channels() const { return channels; }
    /// The file of a page, within a content folder; empty for a picture made at run time.
    const std::string& File() const { return file; }
    /// Whether `CopyOf` can take from it.
    bool IsReadable() const { return !file.empty(); }
    /// Pages are padded so that they can be drawn far smaller than they are.
    bool WantsMipmaps() const { return mipmaps; }

    Bitmap Read(PixelRect region) const;
    /// Replaces a block of a texture from `Create` with tightly packed rows, the top one first.
    void Write(PixelRect region, std::span<const std::uint8_t> bytes);

    /// The rows that were written since the last call, for the device to bring its copy up to date.
    PixelRect TakeChangedRows();

private:
    Bitmap ReadFromFile(PixelRect region) const;

    std::string file;
    int width = 0;
    int height = 0;
    int channels = 4;
    bool mipmaps = false;

    Bitmap pixels;
    PixelRect changed;
    Ref<Texture> original;
    PixelRect originalRegion;
};
