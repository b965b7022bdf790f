/*
 * Turns SVG text into RGBA pixels with premultiplied alpha. The constructor reads size, density,
 * pivot and border from the root element, and Parts derives one drawing for each jointed group.
 * Rasterize has rsvg-convert render a PNG into the cache unless it is there already, loads it, and
 * crops it if it is a part. Failures along the way are thrown as runtime_error.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The numbers in an attribute of the root element; none when it is not there.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute) {
    // Without an <svg> tag, start becomes the end of the text and the root an empty string, where
    // substr would throw on npos.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    std::string root = svg.substr(start, svg.find('>', start) - start);
    // With separators turned into spaces, an attribute on a new line is found as well, and
    // "0,0,64,32" reads as four numbers.
    std::ranges::replace_if(root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');

    // The leading space keeps `width` from matching inside `stroke-width`.
    const std::string opening = " " + attribute + "=";
    const std::size_t at = root.find(opening);
    if (at == std::string::npos) return {};
    std::istringstream text(root.substr(at + opening.size() + 1));
    std::vector<float> numbers;
    // Reading stops at the first thing that is no number, be it the closing quote or a unit:
    // "64px" gives 64.
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

// Takes its own copy, because the argument array needs writable strings that stay alive until the
// child is started. It waits for the child, and only a normal exit with code 0 counts as success.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

void RenderPng(const Drawing& drawing, const std::filesystem::path& png) {
    // Two sprites may be the same picture, and an interrupted build must not leave half a file in the cache.
    const std::string scratch = png.string() + "." + std::to_string(gettid());
    WriteFile(scratch + ".svg", drawing.Svg);
    if (!Run({"rsvg-convert", "--width", std::to_string(drawing.PixelWidth), "--height",
              std::to_string(drawing.PixelHeight), "--output", scratch, scratch + ".svg"}))
        throw std::runtime_error("rsvg-convert could not draw it");
    std::filesystem::remove(scratch + ".svg");
    // The scratch file lies beside its target, as a rename cannot cross file systems. Threads that
    // render the same picture each replace the file with a complete one.
    std::filesystem::rename(scratch, png);
}

/// Keeps a clear margin, since a part is shown turned.
void Crop(Drawing& drawing) {
    constexpr int Margin = 2;
    // The box starts inside out, so if no pixel has any alpha, left is still not below right and
    // the part is reported as empty.
    int left = drawing.PixelWidth, top = drawing.PixelHeight, right = 0, bottom = 0;
    const auto pixelAt = [&](int x, int y) { return drawing.Pixels.begin() + 4 * (y * drawing.PixelWidth + x); };
    for (int y = 0; y < drawing.PixelHeight; ++y) {
        for (int x = 0; x < drawing.PixelWidth; ++x) {
            if (pixelAt(x, y)[3] == 0) continue;
            left = std::min(left, x - Margin);
            top = std::min(top, y - Margin);
            right = std::max(right, x + 1 + Margin);
            bottom = std::max(bottom, y + 1 + Margin);
        }
    }
    if (left >= right) throw std::runtime_error("the part is empty");
    // The margin is already included, so coming near the edge is enough: a visible pixel at x = 1
    // makes left -1.
    if (left < 0 || top < 0 || right > drawing.PixelWidth || bottom > drawing.PixelHeight)
        throw std::runtime_error("the part touches the edge of its sheet");

    std::vector<std::uint8_t> kept;
    // pixelAt relies on the old pixels and the old PixelWidth, so the rows must be copied before
    // either changes.
    for (int y = top; y < bottom; ++y) kept.insert(kept.end(), pixelAt(left, y), pixelAt(right, y));
    // Has to be taken before Width is overwritten below. At 100 units for 200 pixels, cutting 40
    // pixels from the left moves a pivot at 50 to 30.
    const float unitsPerPixel = drawing.Width / static_cast<float>(drawing.PixelWidth);
    const auto units = [&](int pixels) { return static_cast<float>(pixels) * unitsPerPixel; };
    drawing.Pixels = std::move(kept);
    drawing.PixelWidth = right - left;
    drawing.PixelHeight = bottom - top;
    drawing.Width = units(drawing.PixelWidth);
    drawing.Height = units(drawing.PixelHeight);
    drawing.Pivot = {drawing.Pivot[0] - units(left), drawing.Pivot[1] - units(top)};
}

} // namespace

Drawing::Drawing(std::string name, std::string svg) : Name(std::move(name)), Svg(std::move(svg)) {
    const auto width = RootNumbers(Svg, "width"), height = RootNumbers(Svg, "height");
    const auto viewBox = RootNumbers(Svg, "viewBox");
    // An explicit size wins over the viewBox; with neither, the 0 leads to the exception below.
    Width = !width.empty() ? width[0] : viewBox.size() == 4 ? viewBox[2] : 0;
    Height = !height.empty() ? height[0] : viewBox.size() == 4 ? viewBox[3] : 0;
    if (const auto density = RootNumbers(Svg, "data-density"); !density.empty()) Density = density[0];
    if (Width <= 0 || Height <= 0 || Density <= 0)
        throw std::runtime_error(Name + ": the root element needs a width, a height and a density above 0");

    const auto pivot = RootNumbers(Svg, "data-pivot");
    Pivot = pivot.size() == 2 ? std::array{pivot[0], pivot[1]} : std::array{Width / 2, Height / 2};
    // Fewer numbers than sides are repeated in turn, so a single one serves every side.
    if (const auto border = RootNumbers(Svg, "data-border"); !border.empty())
        for (std::size_t side = 0; side < Border.size(); ++side) Border[side] = border[side % border.size()];

    // Rounded up so that a fraction of a pixel is not cut off: 33.3 units at density 2 take 67
    // pixels.
    PixelWidth = static_cast<int>(std::ceil(Width * Density));
    PixelHeight = static_cast<int>(std::ceil(Height * Density));
}

std::vector<Drawing> Drawing::Parts() const {
    std::vector<Drawing> parts;
    if (Svg.find("data-joint") == std::string::npos) return parts;

    // A group is found only if its id comes right before data-joint and the joint is two whole
    // numbers without a sign.
    const std::regex group(R"re(<g id="([\w-]+)" data-joint="(\d+) (\d+)")re");
    for (auto match = std::sregex_iterator(Svg.begin(), Svg.end(), group); match != std::sregex_iterator(); ++match) {
        Drawing& part = parts.emplace_back(*this);
        part.Name += "/" + match->str(1);
        // The added style hides every other jointed group, while whatever belongs to no joint
        // stays visible. It also changes the text, which gives each part a cache name of its own.
        part.Svg.insert(Svg.rfind("</svg>"), "<style>[data-joint]:not(#" + match->str(1) + ") {display: none}</style>");
        part.Pivot = {std::stof(match->str(2)), std::stof(match->str(3))};
        part.IsPart = true;
    }
    return parts;
}

// Pixel size is derived from the SVG too, so hashing the text covers it, and an edited drawing is
// rendered anew.
std::string Drawing::CacheName() const { return std::to_string(std::hash<std::string>{}(Svg)) + ".png"; }

void Drawing::Rasterize(const std::filesystem::path& cache) {
    const std::filesystem::path png = cache / CacheName();
    if (!std::filesystem::exists(png)) RenderPng(*this, png);

    // The size found in the file replaces the computed one, and the 4 asks for RGBA whatever the
    // PNG holds.
    const std::unique_ptr<stbi_uc, void (*)(void*)> loaded(
        stbi_load(png.c_str(), &PixelWidth, &PixelHeight, nullptr, 4), stbi_image_free);
    if (!loaded) throw std::runtime_error("cannot read " + png.string());
    Pixels.assign(loaded.get(), loaded.get() + std::size_t{4} * PixelWidth * PixelHeight);
    // Scales each colour by its alpha, with 127 added for rounding: 200 at alpha 128 becomes 100.
    // Alpha itself is left alone, and Crop depends on it afterwards.
    for (std::size_t pixel = 0; pixel < Pixels.size(); pixel += 4)
        for (std::size_t channel = 0; channel < 3; ++channel)
            Pixels[pixel + channel] = (Pixels[pixel + channel] * Pixels[pixel + 3] + 127) / 255;
    if (IsPart) Crop(*this);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream() << stream.rdbuf()).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out errors such as a full disk here; the destructor would
    // swallow them.
    if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + file.string());
}
