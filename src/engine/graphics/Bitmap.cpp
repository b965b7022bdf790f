#include "engine/graphics/Bitmap.h"

#include <stdexcept>

#include <stb_image_write.h>

Bitmap Bitmap::Blank(int width, int height, int channels) {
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
