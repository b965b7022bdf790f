/*
 * Turns the active scene into one frame's vertices, indices and batches. The walk hands `State`
 * down, and drawables call the adding methods, which read it at that moment, append triangles and
 * end them with `Commit` as a run. Sorting then reorders indices alone: vertices stay where they
 * were written, so the indices' values stay good throughout.
 */
#include "engine/graphics/DrawList.h"

#include "engine/core/Log.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

using PackedColor = std::array<std::uint8_t, 4>;

// In square world units. So many pixels are worth a draw call of their own, whose shader does only what they need.
constexpr float LargeArea = 50;
constexpr std::array<Vec2, 2> WholePicture{Vec2(0), Vec2(1)};

/// With premultiplied blending, a colour without opacity adds light; so additive things need no draw call of their own.
PackedColor Pack(Color color, const DrawState& state, const Material* material = nullptr) {
    // The tints multiply their alpha too, and that one alpha then scales each channel: 1 at alpha
    // 0.5 gives 1 * 0.5 * 255 + 0.5 = 128.
    color = color * state.Tint;
    if (material) color = color * material->Tint;
    const float alpha = Clamp01(color.a * state.Opacity);
    const auto byte = [&](float value) { return ToInt<std::uint8_t>(value * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(material && material->Additive ? 0 : 1)};
}

/// The local plane z = 0, in the world.
struct Plane {
    Vec3 origin, right, up;

    // The first two columns are the local axes, scaled and turned. The offset is added to the
    // origin afterwards, so it stays in world units whatever the entity's scale.
    Plane(const Mat4& toWorld, const DrawState& state)
        : origin(Vec3(toWorld[3]) + Vec3(state.Offset, 0)), right(toWorld[0]), up(toWorld[1]) {}

    Vec3 At(Vec2 local) const { return origin + right * local.x + up * local.y; }
};

} // namespace

/// A picture stretched over a rectangle, which makes the vertices of its parts.
class DrawList::Surface {
public:
    Texture* texture;
    const Material* material;

    Surface(const Mat4& toWorld, const Rect& area, Texture* picture, const Rect& pictureUv, Color tint,
            const Material* shading, const DrawState& state)
        : texture(picture),
          material(shading),
          plane(toWorld, state),
          rect(area),
          uv(pictureUv),
          color(Pack(tint, state, shading)) {}

    // A missing sprite, or one without a page, leaves `texture` null, which `At` marks as a plain
    // fill.
    Surface(const Mat4& toWorld, const Rect& area, const Sprite* sprite, Color tint, const Material* shading,
            const DrawState& state)
        : Surface(toWorld, area, sprite ? sprite->Page.Get() : nullptr, sprite ? sprite->Uv() : Rect{}, tint, shading,
                  state) {}

    /// Both are fractions from the bottom left: of the rectangle, and of the picture.
    Vertex At(Vec2 place, Vec2 sample) const {
        return {plane.At(rect.Min + rect.Size() * place), uv.Min + uv.Size() * sample, Vec3(place, texture ? 0 : -1),
                color};
    }

    // All four bytes must be zero to hide it, because an additive colour has a zero alpha byte and
    // still shows.
    bool IsVisible() const { return color != PackedColor{} && rect.Width() != 0 && rect.Height() != 0; }
    bool IsLarge() const {
        // The cross product of the axes is the world area of a local unit square. A 10 by 6
        // rectangle covers 60 and is large; with both axes halved it covers 60 * 0.25 = 15 and is
        // not.
        const float scale = plane.right.x * plane.up.y - plane.right.y * plane.up.x;
        return std::abs(rect.Width() * rect.Height() * scale) > LargeArea;
    }

private:
    Plane plane;
    Rect rect;
    Rect uv;
    PackedColor color;
};

void DrawState::ClipTo(const Rect& worldBounds) {
    // Intersects, so a nested clip can narrow the outer one but not widen it: 0 to 10 with 5 to 20
    // leaves 5 to 10.
    Clip = Clip ? Rect{glm::max(Clip->Min, worldBounds.Min), glm::min(Clip->Max, worldBounds.Max)} : worldBounds;
}

void DrawList::AddSprite(const Mat4& toWorld, const Rect& rect, const Sprite* sprite, Color tint,
                         const Material* material) {
    AddGrid({toWorld, rect, sprite, tint, material, State}, WholePicture, WholePicture);
}

void DrawList::AddSlicedSprite(const Mat4& toWorld, const Rect& rect, const Sprite& sprite, Color tint,
                               const Material* material, float borderScale) {
    const Vec2 low(sprite.Border.x, sprite.Border.w), high(sprite.Border.z, sprite.Border.y);
    // Both axes shrink alike, so that round corners stay round.
    float scale = borderScale;
    // With a `borderScale` of 1, borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75: each
    // is drawn 15 wide and the middle vanishes.
    for (const int axis : {0, 1})
        if (const float borders = low[axis] + high[axis]; borders > 0)
            scale = std::min(scale, std::abs(rect.Size()[axis]) / borders);

    // The samples take no scale, as they cut the picture at its full borders. A rectangle without
    // width or height divides by zero here, but `AddGrid` returns before it reads the results.
    const std::array places{Vec2(0), low * scale / rect.Size(), 1.0f - high * scale / rect.Size(), Vec2(1)};
    const std::array samples{Vec2(0), low / sprite.Size, 1.0f - high / sprite.Size, Vec2(1)};
    AddGrid({toWorld, rect, &sprite, tint, material, State}, places, samples);
}

void DrawList::AddSpritePart(const Mat4& toWorld, const Rect& rect, const Sprite* sprite, const Rect& part, Color tint,
                             const Material* material) {
    const std::array corners{part.Min, part.Max};
    AddGrid({toWorld, rect, sprite, tint, material, State}, corners, corners);
}

void DrawList::AddQuad(const Mat4& toWorld, const Rect& rect, Texture& texture, const Rect& uv, Color tint,
                       const Material* material) {
    AddGrid({toWorld, rect, &texture, uv, tint, material, State}, WholePicture, WholePicture);
}

// Both spans need the same length, since one pair of positions picks a vertex's place and its
// sample. Four lines give 16 vertices and 9 quads.
void DrawList::AddGrid(const Surface& surface, std::span<const Vec2> places, std::span<const Vec2> samples) {
    if (!surface.IsVisible()) return;
    const std::size_t lines = places.size(), first = vertices.size();
    for (std::size_t y = 0; y < lines; ++y)
        for (std::size_t x = 0; x < lines; ++x)
            vertices.push_back(surface.At({places[x].x, places[y].y}, {samples[x].x, samples[y].y}));
    for (std::size_t y = 0; y + 1 < lines; ++y)
        for (std::size_t corner = first + y * lines; corner + 1 < first + (y + 1) * lines; ++corner)
            AddQuadIndices(corner, corner + lines, corner + lines + 1, corner + 1);
    Commit(surface.texture, nullptr, surface.material, surface.IsLarge());
}

void DrawList::AddMesh(const Mat4& toWorld, const Mesh& mesh, Color tint, const Material* material) {
    const Plane plane(toWorld, State);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Mesh::Vertex& vertex : mesh.Vertices)
        vertices.push_back(
            {plane.At(vertex.Position), vertex.Uv, Vec3(vertex.Uv, 0), Pack(vertex.Tint * tint, State, material)});
    // The parts index one shared set of vertices, which is why those are added once, above. Each
    // part commits its own run, as its texture may differ.
    for (const Mesh::SubMesh& part : mesh.SubMeshes) {
        if (!part.Texture) continue;
        for (const std::uint32_t index : part.Triangles) indices.push_back(first + index);
        Commit(part.Texture.Get(), nullptr, material);
    }
}

void DrawList::AddGlyphs(const Mat4& toWorld, Texture& distanceField, std::span<const GlyphQuad> glyphs) {
    const Plane plane(toWorld, State);
    for (const GlyphQuad& glyph : glyphs) {
        const PackedColor color = Pack(glyph.Tint, State);
        const Vec3 detail(glyph.Weight, 0, 1);
        const Rect& uv = glyph.Uv;
        const std::array samples{uv.Min, Vec2(uv.Min.x, uv.Max.y), uv.Max, Vec2(uv.Max.x, uv.Min.y)};
        const std::size_t first = vertices.size();
        for (std::size_t corner = 0; corner < samples.size(); ++corner)
            vertices.push_back({plane.At(glyph.Corners[corner]), samples[corner], detail, color});
        AddQuadIndices(first, first + 1, first + 2, first + 3);
    }
    Commit(nullptr, &distanceField, nullptr);
}

void DrawList::AddQuadIndices(std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
    for (const std::size_t index : {a, b, c, a, c, d}) indices.push_back(static_cast<std::uint32_t>(index));
}

void DrawList::Commit(Texture* picture, Texture* glyphs, const Material* material, bool large) {
    // Moves the mark to the end and keeps the old one: with the mark at 12 and 18 indices present,
    // the run starts at 12 and counts 6.
    const std::uint32_t first = std::exchange(committedIndices, static_cast<std::uint32_t>(indices.size()));
    if (first == committedIndices) return;
    // `Pack` has already put tint and additive blending into the vertices, so a material that
    // needs no shader can be dropped here and share a call with plain things.
    const Material* shading = material && material->NeedsShader() ? material : nullptr;
    const Run run{
        {picture, glyphs, shading, !picture && !glyphs, State.Space, State.Clip, first, committedIndices - first},
        State.SortingOrder,
        large};
    // `Absorb` does not look at the sorting order, so it is compared here: runs of different
    // orders must stay apart until they are sorted.
    if (runs.empty() || runs.back().sortingOrder != run.sortingOrder || !runs.back().Absorb(run)) runs.push_back(run);
}

bool DrawList::Run::Absorb(const Run& next) {
    // A missing texture agrees with any other, so picture A, then glyphs, then a plain fill can
    // make one call; picture B after them starts another.
    const auto agree = [](const Texture* a, const Texture* b) { return !a || !b || a == b; };
    if (Space != next.Space || large != next.large || Clip != next.Clip) return false;
    if (!agree(Picture, next.Picture) || !agree(Glyphs, next.Glyphs)) return false;
    if (Material != next.Material && !(Material && next.Material && Material->ShadesLike(*next.Material))) return false;

    if (!Picture) Picture = next.Picture;
    if (!Glyphs) Glyphs = next.Glyphs;
    PlainFills = PlainFills || next.PlainFills;
    // Adding the counts is enough because the indices of `next` lie, or are about to be copied,
    // directly behind this run's.
    IndexCount += next.IndexCount;
    return true;
}

void DrawList::BuildFromScene() {
    vertices.clear();
    indices.clear();
    // Has to go back together with `indices`, or the first `Commit` would measure from a stale
    // mark.
    committedIndices = 0;
    runs.clear();
    State = {};
    for (const Transform* root : Scene::Current().Roots())
        if (root->Owner().ActiveSelf()) Visit(*root);
    SortIntoBatches();
}

void DrawList::Visit(const Transform& transform) {
    const auto forEachDrawable = [&](auto action) {
        for (const Pinned<Component>& component : transform.Owner().Components())
            if (Drawable* drawable = component->AsDrawable(); drawable && drawable->IsActiveAndEnabled())
                Guarded(drawable, [&] { action(*drawable); });
    };

    const DrawState outer = State;
    // All `Enter` calls come before the first `Draw`, so a component also affects those listed
    // ahead of it on the same entity.
    forEachDrawable([&](const Drawable& drawable) { drawable.Enter(State); });
    if (State.Opacity > 0) {
        forEachDrawable([&](Drawable& drawable) { drawable.Draw(*this); });
        for (const Transform* child : transform.Children())
            if (child->Owner().ActiveSelf()) Visit(*child);
    }
    State = outer;
}

void DrawList::SortIntoBatches() {
    // False sorts before true, which puts the overlay last. Empty runs are not kept, so no two
    // share a `FirstIndex`, and equal orders keep the order of the walk although the sort is not
    // stable.
    std::ranges::sort(runs, {}, [](const Run& run) {
        return std::tuple(run.Space == DrawSpace::Overlay, run.sortingOrder, run.FirstIndex);
    });
    sortedIndices.clear();
    batches.clear();
    for (auto next = runs.begin(); next != runs.end();) {
        Run batch = *next;
        // From here on it points into `sortedIndices`, while `next->FirstIndex` still points into
        // `indices`.
        batch.FirstIndex = static_cast<std::uint32_t>(sortedIndices.size());
        // Neighbours may now merge across sorting orders, since their place in the sorted indices
        // already fixes which is drawn first.
        do {
            const auto first = indices.begin() + next->FirstIndex;
            sortedIndices.insert(sortedIndices.end(), first, first + next->IndexCount);
            ++next;
        } while (next != runs.end() && batch.Absorb(*next));
        batches.push_back(batch);
    }
}
