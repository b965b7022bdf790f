/*
 * Describes a sprite's content fields, swaps it between its two pages and turns its region into
 * texture coordinates. Page and Region are exchanged together, so each region is used with its own
 * page.
 */
#include "engine/graphics/Sprite.h"

void Sprite::Describe(Schema<Sprite>& type) {
    type.Field("Page", &Sprite::Page).Required();
    type.Field("Region", &Sprite::Region);
    type.Field("Size", &Sprite::Size);
    type.Field("Pivot", &Sprite::Pivot);
    type.Field("Border", &Sprite::Border);
    type.Field("EarlyPage", &Sprite::EarlyPage);
    type.Field("EarlyRegion", &Sprite::EarlyRegion);
}

void Sprite::StartOnEarlyPage() {
    // Once ownPage is set the swap is done; a second one would store the early page as the own
    // one.
    if (!EarlyPage || ownPage) return;
    ownPage = std::exchange(Page, EarlyPage);
    ownRegion = std::exchange(Region, EarlyRegion);
}

void Sprite::ReturnTo(const Texture& page) {
    if (!ownPage || ownPage.Get() != &page) return;
    Page = std::exchange(ownPage, {});
    Region = ownRegion;
}

PixelRect Sprite::TextureRect() const { return {ToInt(Region.x), ToInt(Region.y), ToInt(Region.z), ToInt(Region.w)}; }

Rect Sprite::Uv() const {
    const Vec2 page(Page->Width(), Page->Height());
    // Region.y counts from the top, so the bottom corner adds the height: (10, 20, 30, 40) on a
    // 100 by 100 page gives Min (0.1, 0.6) and Max (0.4, 0.2).
    return {Vec2(Region.x, Region.y + Region.w) / page, Vec2(Region.x + Region.z, Region.y) / page};
}
