/*
 * Builds a mesh out of sprites, one quad each, and starts a new part when the texture differs from
 * that of the last part.
 */
#include "engine/graphics/Mesh.h"

#include "engine/graphics/Sprite.h"

void Mesh::Clear() {
    Vertices.clear();
    SubMeshes.clear();
}

void Mesh::AddSprite(const Sprite& sprite, const Mat4& placement, Color tint) {
    if (SubMeshes.empty() || SubMeshes.back().Texture != sprite.Page) SubMeshes.push_back({sprite.Page});
    // Must run before the vertices are added: their count is still the index of the first new
    // corner.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        SubMeshes.back().Triangles.push_back(static_cast<std::uint32_t>(Vertices.size()) + corner);

    const Rect bounds = sprite.Bounds(), uv = sprite.Uv();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        Vertices.push_back(
            {placement * Vec4(bounds.Min + bounds.Size() * corner, 0, 1), uv.Min + uv.Size() * corner, tint});
}
