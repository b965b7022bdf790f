#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

/// A block of pixels, counted from the top-left corner of a picture.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// Pixels in memory: rows from the top down, with a byte for each channel. Four channels are premultiplied RGBA.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<std::uint8_t> Bytes;

    static Bitmap Blank(int width, int height, int channels = 4);

    std::uint8_t* Address(int x, int y) { return Bytes.data() + Offset(x, y); }
    const std::uint8_t* Address(int x, int y) const { return Bytes.data() + Offset(x, y); }
    /// One pixel of a four-channel bitmap.
    Color At(int x, int y) const;

    /// Each pixel the mean of a block of two by two, rounded to the nearest; an odd last row or column is left out, as
    /// a mipmap's size is rounded down. Never smaller than one pixel.
    Bitmap Halved() const;

    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * Channels; }
};
