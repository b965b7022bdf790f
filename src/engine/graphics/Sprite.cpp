#include "engine/graphics/Sprite.h"

void Sprite::Describe(Schema<Sprite>& type) {
    type.Field("Page", &Sprite::Page).Required();
    type.Field("Region", &Sprite::Region);
    type.Field("Size", &Sprite::Size);
    type.Field("Pivot", &Sprite::Pivot);
    type.Field("Border", &Sprite::Border);
}

PixelRect Sprite::TextureRect() const { return {ToInt(Region.x), ToInt(Region.y), ToInt(Region.z), ToInt(Region.w)}; }

Rect Sprite::Uv() const {
    const Vec2 page(Page->Width(), Page->Height());
    return {Vec2(Region.x, Region.y + Region.w) / page, Vec2(Region.x + Region.z, Region.y) / page};
}
