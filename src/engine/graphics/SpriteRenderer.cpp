/*
 * Works out a sprite's rectangle around its pivot, in the entity's own units, and adds it to the
 * draw list with the entity's matrix.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace {

// In world units: as far as the camera sways and shakes.
constexpr float CoverMargin = 0.3f;

Rect GrownToCoverScreen(const Rect& rect, const Transform& transform) {
    const Rect window = Screen::WorldBounds();
    const Vec2 center = transform.TransformPoint(Vec3(rect.Center(), 0));
    // Growth is even about the centre, so the farther window edge decides: with the centre at x =
    // 1 and a window from -8 to 8, half the width must be 9 + 0.3.
    const Vec2 needed = glm::max(window.Max - center, center - window.Min) + CoverMargin;
    const Vec2 growth = 2.0f * needed / glm::abs(rect.Size() * Vec2(transform.WorldScale()));
    // One factor for both axes keeps the proportions, and the 1 stops a rectangle that is already
    // large enough from shrinking.
    const Vec2 half = rect.Size() / 2.0f * std::max({1.0f, growth.x, growth.y});
    return {rect.Center() - half, rect.Center() + half};
}

} // namespace

void SpriteRenderer::Describe(Schema<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Sprite", &SpriteRenderer::Sprite);
    type.Field("Color", &SpriteRenderer::Color);
    type.Field("Material", &SpriteRenderer::Material);
    type.Field("Size", &SpriteRenderer::Size);
    type.Field("CoverScreen", &SpriteRenderer::CoverScreen);
}

void SpriteRenderer::Draw(DrawList& list) {
    Vec2 size = Size;
    // Sprite sizes are in interface units, which a canvas uses as they are and the world does not.
    if (size == Vec2(0) && Sprite) size = Sprite->Size / (list.State.InCanvas ? 1 : Screen::UnitsPerWorldUnit);
    const Vec2 pivot = Sprite ? Sprite->Pivot : Vec2(0.5f);

    Rect rect{-pivot * size, (1.0f - pivot) * size};
    if (CoverScreen) rect = GrownToCoverScreen(rect, *GetTransform());
    list.AddSprite(GetTransform()->LocalToWorld(), rect, Sprite.Get(), Color, Material.Get());
}
