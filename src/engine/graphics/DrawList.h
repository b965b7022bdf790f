#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Material;
class Sprite;
class Texture;
struct Mesh;

/// What the camera does to something that is drawn. Positions are world positions in all three.
enum class DrawSpace {
    World,  ///< Sways and shakes with the camera.
    Screen, ///< Stays still.
    Overlay ///< Stays still, over everything else and untouched by post-processing.
};

/// What an entity hands down to everything under it while the scene is drawn.
struct DrawState {
    /// Lower orders are drawn first; equal ones in the order of the hierarchy.
    int SortingOrder = 0;
    DrawSpace Space = DrawSpace::World;
    /// Under a canvas, renderers ignore their own sorting order and measure in interface units.
    bool InCanvas = false;
    /// At 0 nothing under the entity is visited.
    float Opacity = 1;
    /// Multiplies every colour.
    Color Tint = Color::White();
    /// Moves what is drawn, in world units, without moving the entities.
    Vec2 Offset{0};
    /// An upright rectangle of the world.
    std::optional<Rect> Clip;

    void ClipTo(const Rect& worldBounds);
};

/// One character, cut from a distance field whose edge lies at one half.
struct GlyphQuad {
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners{};
    /// The texture coordinates of the bottom-left (`Min`) and the top-right (`Max`) corner.
    Rect Uv;
    Color Tint = Color::White();
    /// Moves the edge outwards, in the field's values (0 to 0.5).
    float Weight = 0;
};

/// One frame's triangles, sorted and merged into as few draw calls as their textures and materials allow.
/// Each `Add…` takes local coordinates with the matrix that brings them into the world, and obeys `State`.
class DrawList {
public:
    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        /// For a picture, the place within it (0 to 1) and 0, or -1 for a plain fill; for a glyph, its weight,
        /// 0 and 1.
        Vec3 Detail;
        /// Premultiplied RGBA.
        std::array<std::uint8_t, 4> Tint;
    };

    /// One draw call. It may show pictures from one texture together with glyphs from another.
    struct Batch {
        Texture* Picture = nullptr;
        Texture* Glyphs = nullptr;
        /// Null for the plain shader.
        const class Material* Material = nullptr;
        /// Whether some of its triangles are plain fills, which take no colour from `Picture`.
        bool PlainFills = false;
        DrawSpace Space = DrawSpace::World;
        std::optional<Rect> Clip;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    DrawState State;

    /// Stretches the sprite over the rectangle. No sprite gives a plain fill.
    void AddSprite(const Mat4& toWorld, const Rect& rect, const Sprite* sprite, Color tint,
                   const Material* material = nullptr);
    /// Keeps the sprite's borders at `borderScale` times their size; they shrink where the rectangle is too small.
    void AddSlicedSprite(const Mat4& toWorld, const Rect& rect, const Sprite& sprite, Color tint,
                         const Material* material = nullptr, float borderScale = 1);
    /// Shows only `part` (in fractions, from the bottom left) of a sprite stretched over the rectangle.
    void AddSpritePart(const Mat4& toWorld, const Rect& rect, const Sprite* sprite, const Rect& part, Color tint,
                       const Material* material = nullptr);
    /// `uv` holds the texture coordinates of the bottom-left and the top-right corner.
    void AddQuad(const Mat4& toWorld, const Rect& rect, Texture& texture, const Rect& uv, Color tint,
                 const Material* material = nullptr);
    void AddMesh(const Mat4& toWorld, const Mesh& mesh, Color tint = Color::White(),
                 const Material* material = nullptr);
    void AddGlyphs(const Mat4& toWorld, Texture& distanceField, std::span<const GlyphQuad> glyphs);

    /// Replaces the content with the active scene, ready for the device.
    void BuildFromScene();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return sortedIndices; }
    /// What they point at is good until the scene next changes.
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Triangles that were added one after another and can be drawn together.
    struct Run : Batch {
        int sortingOrder = 0;
        bool large = false;

        /// Takes in the run that follows it, if one draw call can do for both.
        bool Absorb(const Run& next);
    };
    class Surface;

    void Visit(const class Transform& transform);
    void SortIntoBatches();

    void AddQuadIndices(std::size_t a, std::size_t b, std::size_t c, std::size_t d);
    /// Ends the run of the indices that were added since the last one.
    void Commit(Texture* picture, Texture* glyphs, const Material* material, bool large = false);
    /// A grid of quads whose lines lie at `places` in the rectangle and at `samples` in the picture.
    void AddGrid(const Surface& surface, std::span<const Vec2> places, std::span<const Vec2> samples);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint32_t committedIndices = 0;
    std::vector<Run> runs;
    std::vector<std::uint32_t> sortedIndices;
    std::vector<Batch> batches;
};
