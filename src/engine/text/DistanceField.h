#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// How far each pixel's centre lies from closed contours, which are traced in pixels from the top-left corner.
/// FreeType's own fields take ten times as long, which shows as a stutter whenever a text brings new letters.
class DistanceField {
public:
    DistanceField(int columns, int rows, int reach);

    void MoveTo(Vec2 point) { pen = point; }
    void LineTo(Vec2 end);
    void CurveTo(Vec2 first, Vec2 second, Vec2 end);
    void CurveTo(Vec2 control, Vec2 end) { CurveTo(Lerp(control, pen, 1 / 3.0f), Lerp(control, end, 1 / 3.0f), end); }

    /// One half on the edge, rising to one at `reach` pixels inside.
    std::vector<std::uint8_t> Bytes() const;

private:
    void MeasureDistances(Vec2 from, Vec2 to);
    void CountCrossings(Vec2 from, Vec2 to);

    int width;
    int height;
    float spread;
    Vec2 pen{0};
    std::vector<float> squaredDistances;
    /// How the winding number changes from the pixel to the left.
    std::vector<int> crossings;
};
