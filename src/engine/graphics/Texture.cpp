/*
 * Serves pixels from one of three sources: the page that this is a copy of, a page's file, or
 * memory. Read tries them in that order, while Write changes memory alone and notes the rows it
 * touched until TakeChangedRows collects them.
 */
#include "engine/graphics/Texture.h"

#include <fstream>

#include "engine/assets/Resources.h"

namespace {

// A region may touch the far edges: in a texture 64 wide, X 60 with Width 4 passes and Width 5
// throws.
void RequireInside(PixelRect region, const Texture& texture) {
    if (region.X < 0 || region.Y < 0 || region.Width < 0 || region.Height < 0 ||
        region.X + region.Width > texture.Width() || region.Y + region.Height > texture.Height())
        throw std::out_of_range("A region lies outside the texture " + texture.ObjectName());
}

} // namespace

void Texture::Describe(Schema<Texture>& type) {
    type.Field("File", &Texture::file).Required();
    type.Field("Width", &Texture::width);
    type.Field("Height", &Texture::height);
    type.Field("Mipmaps", &Texture::mipmaps);
}

void Texture::Validate(ContentProblems& problems) const {
    const auto path = Resources::FindFile(file);
    // A page is raw pixels of four bytes without a header, so 256 by 128 must be exactly 131072
    // bytes. The wide factor stands first to keep the product out of int.
    if (!path || std::filesystem::file_size(*path) != std::uintmax_t{4} * width * height)
        problems.Report("the page \"" + file + "\" is missing or has the wrong size");
}

Pinned<Texture> Texture::Create(int width, int height, int channels) {
    const Pinned<Texture> texture = Make<Texture>();
    texture->width = width;
    texture->height = height;
    texture->channels = channels;
    texture->pixels = Bitmap::Blank(width, height, channels);
    return texture;
}

Pinned<Texture> Texture::CopyOf(const Ref<Texture>& page, PixelRect region) {
    RequireInside(region, *page);
    const Pinned<Texture> copy = Make<Texture>();
    copy->width = region.Width;
    copy->height = region.Height;
    copy->original = page;
    copy->originalRegion = region;
    return copy;
}

Bitmap Texture::Read(PixelRect region) const {
    RequireInside(region, *this);
    // Shifts the region by the copy's corner: (5, 6) in a copy taken at (100, 200) is (105, 206)
    // on the page.
    if (original)
        return original->Read({originalRegion.X + region.X, originalRegion.Y + region.Y, region.Width, region.Height});
    if (!file.empty()) return ReadFromFile(region);

    Bitmap part = Bitmap::Blank(region.Width, region.Height, channels);
    for (int y = 0; y < region.Height; ++y)
        std::copy_n(pixels.Address(region.X, region.Y + y), region.Width * channels, part.Address(0, y));
    return part;
}

Bitmap Texture::ReadFromFile(PixelRect region) const {
    Bitmap part = Bitmap::Blank(region.Width, region.Height);
    std::ifstream stream(Resources::FindFile(file).value_or(""), std::ios::binary);
    for (int y = 0; y < region.Height; ++y) {
        // Rows follow one another without gaps: pixel (3, 2) of a page 100 wide with four channels
        // starts at byte (2 * 100 + 3) * 4 = 812.
        stream.seekg((std::streamoff{region.Y + y} * width + region.X) * channels);
        stream.read(reinterpret_cast<char*>(part.Address(0, y)), std::streamsize{region.Width} * channels);
    }
    // One check after the loop is enough, because a failed opening or a short read leaves the
    // stream failed through the later seeks and reads.
    if (!stream) throw std::runtime_error("Cannot read the page " + file);
    return part;
}

void Texture::Write(PixelRect region, std::span<const std::uint8_t> bytes) {
    RequireInside(region, *this);
    const int rowLength = region.Width * channels;
    // Only textures from Create have bytes of their own, so pages and copies are refused here.
    if (pixels.Bytes.empty() || std::ssize(bytes) < rowLength * region.Height)
        throw std::invalid_argument("These pixels cannot be written to the texture " + ObjectName());
    for (int y = 0; y < region.Height; ++y)
        std::copy_n(bytes.begin() + y * rowLength, rowLength, pixels.Address(region.X, region.Y + y));

    // Joins the new rows with those still waiting into one band of full width: rows 10 to 20 and
    // then 40 to 50 give Y 10 and Height 40. While nothing waits, changed.Y must be ignored, or
    // its zero would stretch the band to the top row.
    const int top = changed.Height > 0 ? std::min(changed.Y, region.Y) : region.Y;
    const int bottom = std::max(changed.Y + changed.Height, region.Y + region.Height);
    changed = {0, top, width, bottom - top};
}

PixelRect Texture::TakeChangedRows() { return std::exchange(changed, {}); }
