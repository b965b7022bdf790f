#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Sprite;
class Texture;

/// Flat, textured triangles, in parts that each have one texture.
struct Mesh {
    struct Vertex {
        Vec2 Position{0};
        Vec2 Uv{0};
        Color Tint = Color::White();
    };

    struct SubMesh {
        Ref<class Texture> Texture;
        std::vector<std::uint32_t> Triangles;
    };

    std::vector<Vertex> Vertices;
    std::vector<SubMesh> SubMeshes;

    void Clear();
    /// Appends the sprite's `Bounds`, as moved by `placement`.
    void AddSprite(const Sprite& sprite, const Mat4& placement, Color tint = Color::White());
};
