#pragma once

#include "engine/graphics/Texture.h"

/// A picture on an atlas page. The art build makes one of each drawing, mentioned icon and `Picture`.
class Sprite final : public Asset {
public:
    Ref<Texture> Page;
    /// Left, top, width and height on the page, in pixels.
    Vec4 Region{0};
    /// In interface units, as it was drawn.
    Vec2 Size{0};
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot{0.5f};
    /// The left, top, right and bottom edges that keep their size when it is sliced, in interface units.
    Vec4 Border{0};
    /// For a sprite that the title shows, its place on the title's small page as well, which the window draws from
    /// until `Page` is on the device.
    Ref<Texture> EarlyPage;
    Vec4 EarlyRegion{0};

    static void Describe(Schema<Sprite>& type);

    /// Takes its place on `EarlyPage`, if it has one, until `ReturnTo` its own page.
    void StartOnEarlyPage();
    void ReturnTo(const Texture& page);

    PixelRect TextureRect() const;
    /// The texture coordinates of the bottom-left (`Min`) and the top-right (`Max`) corner.
    Rect Uv() const;
    bool HasBorder() const { return Border != Vec4(0); }
    /// Its rectangle around the pivot, in interface units.
    Rect Bounds() const { return {-Pivot * Size, (Vec2(1) - Pivot) * Size}; }

private:
    Ref<Texture> ownPage;
    Vec4 ownRegion{0};
};
