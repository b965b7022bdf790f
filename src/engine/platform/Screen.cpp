/*
 * Keeps one record of the window's size and safe area, and derives the scale, the conversions and
 * the projection from it on every call, so a `Resize` takes effect in all of them at once.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Services.h"

namespace {

struct Measurements {
    Vec2 size = Screen::StageSize;
    Rect safeArea{Vec2(0), Screen::StageSize};
};

float PixelsPerWorldUnit() { return Screen::Scale() * Screen::UnitsPerWorldUnit; }

} // namespace

namespace Screen {

Vec2 Size() { return Service<Measurements>().size; }

Rect SafeArea() { return Service<Measurements>().safeArea; }

void Resize(Vec2 size) { Resize(size, {Vec2(0), size}); }

void Resize(Vec2 size, Rect safeArea) {
    // A minimised window may report no size at all.
    if (safeArea.Width() >= 1 && safeArea.Height() >= 1) Service<Measurements>() = {size, safeArea};
}

// The tighter axis decides, so the whole stage fits: a safe area of 2400 by 1080 gives min(1.25,
// 1) = 1.
float Scale() {
    const Vec2 fit = SafeArea().Size() / StageSize;
    return std::min(fit.x, fit.y);
}

Vec2 ToWorld(Vec2 pixel) { return (pixel - SafeArea().Center()) / PixelsPerWorldUnit(); }

Vec2 FromWorld(Vec3 world) {
    return SafeArea().Center() + Vec2(world) * PixelsPerWorldUnit() / (1 + world.z / EyeDistance);
}

Rect WorldBounds() { return {ToWorld(Vec2(0)), ToWorld(Size())}; }

// The third column puts 1 + z / EyeDistance into w, so the divide by w foreshortens as `FromWorld`
// does: at z = 30, offsets from the centre halve.
Mat4 Projection() {
    const Vec2 scale = 2 * PixelsPerWorldUnit() / Size();
    const Vec4 origin(2.0f * SafeArea().Center() / Size() - 1.0f, 0, 1);
    return {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), origin / EyeDistance, origin};
}

} // namespace Screen
