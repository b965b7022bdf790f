/*
 * Draws a sprite in the graphic's rectangle, whole, partly filled or sliced by its borders, and
 * derives the preferred size from the sprite. `Draw` first settles the rectangle, then picks one
 * of three calls: a sprite with borders is sliced into a shortened rectangle, while one without
 * borders is cut to show part of the picture.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace {

Rect FittedInside(const Rect& rect, Vec2 size) {
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 scales by min(4, 2), giving 100 by
    // 100 in the centre.
    const Vec2 half = size * (std::min(rect.Width() / size.x, rect.Height() / size.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

/// In fractions of the whole.
Rect FilledPart(FillOrigin origin, float amount) {
    switch (origin) {
    // Left shares the return after the switch.
    case FillOrigin::Left: break;
    case FillOrigin::Right: return {{1 - amount, 0}, {1, 1}};
    case FillOrigin::Bottom: return {{0, 0}, {1, amount}};
    case FillOrigin::Top: return {{0, 1 - amount}, {1, 1}};
    }
    return {{0, 0}, {amount, 1}};
}

} // namespace

void Describe(Schema<FillOrigin>& type) {
    type.Enumerator("left", FillOrigin::Left);
    type.Enumerator("right", FillOrigin::Right);
    type.Enumerator("bottom", FillOrigin::Bottom);
    type.Enumerator("top", FillOrigin::Top);
}

void Image::Describe(Schema<Image>& type) {
    type.Base<Graphic>();
    type.Field("Sprite", &Image::sprite);
    type.Field("PreserveAspect", &Image::PreserveAspect);
    type.Field("BorderScale", &Image::BorderScale);
    type.Field("FillAmount", &Image::fillAmount);
    type.Field("FillFrom", &Image::FillFrom);
    type.Operation("SetSprite", &Image::SetSprite);
    type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const Ref<Sprite>& value) {
    // Setting the same sprite again does not disturb the layout.
    if (std::exchange(sprite, value) != value) MarkLayoutDirty();
}

float Image::PreferredWidth() { return sprite ? sprite->Size.x : 0; }

float Image::PreferredHeight(float width) {
    if (!sprite) return 0;
    // A 200 by 100 sprite at width 300 asks for a height of 150.
    return PreserveAspect ? width * sprite->Size.y / sprite->Size.x : sprite->Size.y;
}

void Image::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    if (fillAmount <= 0) return;
    const Rect rect = PreserveAspect && sprite ? FittedInside(LocalRect(), sprite->Size) : LocalRect();
    const Material* shading = GetMaterial().Get();

    if (sprite && sprite->HasBorder()) {
        // The last sliver of a bar still has room for its two round ends.
        const int along = FillFrom == FillOrigin::Left || FillFrom == FillOrigin::Right ? 0 : 1;
        const float length = rect.Size()[along];
        // The two borders along the fill, but no more than the bar's thickness. Borders of 20 and
        // 20 on a bar of 200 by 30 give 30, so `least` is 0.15 and a fill of 0.05 is drawn as
        // 0.15.
        const float ends = std::min(sprite->Border[along] + sprite->Border[along + 2], rect.Size()[1 - along]);
        // Where the ends take up the whole length, the bar is drawn in full at any fill above 0.
        const float least = ends < length ? ends / length : 1;
        const Rect part = FilledPart(FillFrom, std::max(fillAmount, least));
        // Maps the fractions onto the rectangle, so the borders are sliced within the filled part
        // instead of being cut off.
        const Rect filled{rect.Min + rect.Size() * part.Min, rect.Min + rect.Size() * part.Max};
        list.AddSlicedSprite(toWorld, filled, *sprite, tint, shading, BorderScale);
    } else if (fillAmount < 1) {
        list.AddSpritePart(toWorld, rect, sprite.Get(), FilledPart(FillFrom, fillAmount), tint, shading);
    } else {
        list.AddSprite(toWorld, rect, sprite.Get(), tint, shading);
    }
}
