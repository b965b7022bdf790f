#pragma once

#include "engine/core/Math.h"

/// The window's measurements, and how the world lies in it. Pixels count from the bottom left. The stage is as large as
/// fits the safe area and has the world's origin at its centre; a wider or squarer window shows more around it.
namespace Screen {

/// In interface units.
inline constexpr Vec2 StageSize{1920, 1080};
/// Interface units to a world unit.
inline constexpr float UnitsPerWorldUnit = 100;
/// How far in front of the plane z = 0 (towards negative z) the eye is. It sets how strongly tilted things foreshorten.
inline constexpr float EyeDistance = 30;

/// That of the stage until somebody calls `Resize`.
Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
/// The part that no notch covers.
Rect SafeArea();
void Resize(Vec2 size);
void Resize(Vec2 size, Rect safeArea);

/// Pixels to an interface unit: the scale factor of a canvas.
float Scale();
/// The point of the plane z = 0 under a pixel.
Vec2 ToWorld(Vec2 pixel);
Vec2 FromWorld(Vec3 world);
/// All of the plane z = 0 that the window shows.
Rect WorldBounds();
/// From the world to clip space.
Mat4 Projection();

} // namespace Screen
