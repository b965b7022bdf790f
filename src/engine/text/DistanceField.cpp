/*
 * Turns closed outlines into one byte of signed distance per pixel. Each straight piece lowers the
 * distances of the pixels near it and notes where it crosses their rows; `Bytes` then joins both,
 * taking size from the distances and sign from the crossings. Curves are cut into lines first.
 */
#include "engine/text/DistanceField.h"

#include <glm/geometric.hpp>

namespace {

/// The pixels out of `count` whose centres lie in [low, high), as a half-open range.
std::pair<int, int> PixelsBetween(float low, float high, int count) {
    // From 2.5 to 4.5 gives pixels 2 and 3: the upper end is left out, so two lines that meet at a
    // pixel's centre count once.
    return {Clamp(CeilToInt(low - 0.5), 0, count), Clamp(CeilToInt(high - 0.5), 0, count)};
}

} // namespace

DistanceField::DistanceField(int columns, int rows, int reach)
    : width(columns),
      height(rows),
      spread(static_cast<float>(reach)),
      squaredDistances(columns * rows, spread * spread),
      crossings(columns * rows) {}

void DistanceField::LineTo(Vec2 end) {
    // A line without length would divide by zero in `MeasureDistances`.
    if (end == pen) return;
    MeasureDistances(pen, end);
    CountCrossings(pen, end);
    pen = end;
}

void DistanceField::CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    // Enough straight pieces to stay within a twentieth of a pixel of the curve.
    const Vec2 start = pen;
    const float bend = std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
    // The error shrinks with the square of the pieces: a bend of 1 takes 4, and a bend of 0 goes
    // straight to the end.
    const int pieces = CeilToInt(std::sqrt(bend * 15));
    for (int piece = 1; piece < pieces; ++piece) {
        const float t = static_cast<float>(piece) / pieces;
        const Vec2 middle = Lerp(first, second, t);
        LineTo(Lerp(Lerp(Lerp(start, first, t), middle, t), Lerp(middle, Lerp(second, end, t), t), t));
    }
    LineTo(end);
}

void DistanceField::MeasureDistances(Vec2 from, Vec2 to) {
    const auto [left, right] = PixelsBetween(std::min(from.x, to.x) - spread, std::max(from.x, to.x) + spread, width);
    const auto [top, bottom] = PixelsBetween(std::min(from.y, to.y) - spread, std::max(from.y, to.y) + spread, height);
    const Vec2 along = to - from;
    const Vec2 projector = along / glm::dot(along, along);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - from;
            // The clamp keeps the nearest point on the line between its two ends.
            const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projector));
            float& nearest = squaredDistances[y * width + x];
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
}

void DistanceField::CountCrossings(Vec2 from, Vec2 to) {
    const auto [top, bottom] = PixelsBetween(std::min(from.y, to.y), std::max(from.y, to.y), height);
    for (int y = top; y < bottom; ++y) {
        const float x = Lerp(from.x, to.x, (y + 0.5f - from.y) / (to.y - from.y));
        // A crossing beyond the right edge is kept in the last column, so that the row still sums
        // to zero. Level lines cover no row, so the division above never meets a zero height.
        crossings[y * width + Clamp(CeilToInt(x - 0.5), 0, width - 1)] += to.y > from.y ? 1 : -1;
    }
}

std::vector<std::uint8_t> DistanceField::Bytes() const {
    std::vector<std::uint8_t> bytes(crossings.size());
    // The contours are closed, so the winding number is back at zero by the end of each row.
    int winding = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        winding += crossings[i];
        const float share = std::sqrt(squaredDistances[i]) / spread;
        bytes[i] = ToInt<std::uint8_t>(128 + 127.5f * (winding != 0 ? share : -share));
    }
    return bytes;
}
