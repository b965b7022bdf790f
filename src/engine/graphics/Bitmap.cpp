/*
 * Makes, reads, saves and halves pictures held as one byte array without padding between rows.
 */
#include "engine/graphics/Bitmap.h"

#include <stdexcept>

#include <stb_image_write.h>

Bitmap Bitmap::Blank(int width, int height, int channels) {
    // The cast comes first so that the whole product is computed in size_t rather than int. The
    // bytes start at zero.
    return {width, height, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

Color Bitmap::At(int x, int y) const {
    const auto channel = [&](std::size_t index) { return Bytes.at(Offset(x, y) + index) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels))
        throw std::runtime_error("Cannot write " + file.string());
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Blank(std::max(1, Width / 2), std::max(1, Height / 2), Channels);
    // A picture one pixel wide or high has only one to give for each pair.
    const int right = Width > 1 ? Channels : 0;
    // An offset of zero reads the same row twice, so the mean below still has four terms.
    const std::size_t down = Height > 1 ? static_cast<std::size_t>(Width) * Channels : 0;
    for (int y = 0; y < half.Height; ++y) {
        const std::uint8_t* top = Address(0, y * 2);
        std::uint8_t* out = half.Address(0, y);
        // A picture of 5 by 4 becomes 2 by 2, and the fifth column is not read. Adding 2 before
        // the division rounds it: 10, 10, 11 and 11 sum to 42 and give 11.
        for (int x = 0; x < half.Width; ++x, top += Channels * 2)
            for (int c = 0; c < Channels; ++c)
                *out++ = static_cast<std::uint8_t>(
                    (top[c] + top[c + right] + top[c + down] + top[c + right + down] + 2) / 4);
    }
    return half;
}
