#pragma once

#include "engine/graphics/Sprite.h"

namespace SpriteToTexture {

/// A texture with just the sprite's pixels. Empty for no sprite, or one whose page cannot be read.
inline Pinned<Texture> ToTexture(const Ref<Sprite>& sprite) {
    if (!sprite || !sprite->Page || !sprite->Page->IsReadable()) return {};
    return Texture::CopyOf(sprite->Page, sprite->TextureRect());
}

} // namespace SpriteToTexture
