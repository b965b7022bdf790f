#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

/// Shows a sprite with its pivot at the entity.
class SpriteRenderer final : public Renderer {
public:
    /// None gives a plain rectangle of `Size`.
    Ref<class Sprite> Sprite;
    struct Color Color = Color::White();
    Ref<class Material> Material;
    /// In the entity's own units. Zero is the size at which the sprite was drawn.
    Vec2 Size{0};
    /// For backdrops: grows about its centre, where it has to, until it covers the whole window.
    bool CoverScreen = false;

    static void Describe(Schema<SpriteRenderer>& type);
    void Draw(DrawList& list) override;
};
