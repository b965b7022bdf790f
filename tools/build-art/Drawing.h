#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// One sprite on its way from SVG to pixels.
struct Drawing {
    std::string Name;
    /// Complete: it has no placeholders left and holds the icons that it uses.
    std::string Svg;

    // From the root element, in interface units.
    float Width = 0;
    float Height = 0;
    float Density = 1;
    std::array<float, 2> Pivot{};
    std::array<float, 4> Border{};

    /// Set for a part of a sheet, which is then cropped to what it shows.
    bool IsPart = false;

    int PixelWidth = 0;
    int PixelHeight = 0;
    /// Premultiplied RGBA, from the top row down.
    std::vector<std::uint8_t> Pixels;

    /// Throws `std::runtime_error` when the root element gives no size.
    Drawing(std::string name, std::string svg);

    /// One drawing for each `<g id="..." data-joint="x y">` of a sheet; none for any other drawing.
    std::vector<Drawing> Parts() const;
    /// The name of its picture in the cache, which changes whenever the picture would.
    std::string CacheName() const;
    /// Fills `Pixels`, and runs the SVG renderer only if the cache lacks them.
    void Rasterize(const std::filesystem::path& cache);
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
