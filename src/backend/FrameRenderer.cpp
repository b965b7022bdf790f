/*
 * Builds a list of batches from the scene, sends its geometry to the device once a frame and draws
 * the batches in two groups: those before the first overlay batch, which post-processing may
 * change, and the rest, which are drawn after it. Textures reach the device when a batch first
 * binds them, or a strip a frame once preloading has begun; both ways share one map of copies and
 * note the atlas pages that are complete. After drawing, sprites move onto those pages, and copies
 * long idle are dropped. All of it needs the OpenGL context to be current.
 */
#include "backend/FrameRenderer.h"

#include <unordered_set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Screen.h"

namespace {

// As many as the gutters of an atlas page allow.
constexpr int MipmapLevels = 3;
// A batch of no more indices than this is checked for whether it covers what lies under it; longer ones are text and
// interface, which rarely do.
constexpr std::uint32_t LongestOpaqueBatch = 96;
// A texture that has not been drawn for this many seconds, such as the last hall's backdrop, leaves the device.
constexpr double TextureIdleLimit = 30;

// Describes the buffer that is bound to GL_ARRAY_BUFFER at the time, so that one must be bound
// first. Anything but floats is normalised: a tint byte of 255 reaches the shader as 1.
void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // OpenGL takes an offset into the bound buffer as a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

bool IsOpaque(const Bitmap& strip) {
    if (strip.Channels != 4) return false;
    for (std::size_t alpha = 3; alpha < strip.Bytes.size(); alpha += 4)
        if (strip.Bytes[alpha] != 255) return false;
    return true;
}

/// One strip of the given mipmap level, and the strips of the smaller levels that it makes.
void UploadStrip(const Bitmap& strip, int level, int y, const Texture& texture, int levels) {
    // A last odd row has no place in the smaller levels. At a height of 257 the second strip
    // starts at row 256, which is row 128 of level 1, and that level has only rows 0 to 127.
    const int levelHeight = std::max(1, texture.Height() >> level);
    if (y >= levelHeight) return;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, strip.Width, std::min(strip.Height, levelHeight - y),
                    strip.Channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, strip.Bytes.data());
    if (level + 1 < levels) UploadStrip(strip.Halved(), level + 1, y / 2, texture, levels);
}

/// In strips, so that a large page is never in memory twice. The mipmaps of a whole page are made from the same strips
/// as they pass, which takes a fraction of the time that the driver would need to make them from the uploaded page.
/// Whether every pixel of those rows is opaque.
bool UploadRows(const Texture& texture, int top, int count) {
    // Even, so that each strip halves into whole rows of the smaller levels.
    constexpr int StripHeight = 256;
    // Only a full pass supplies every row of the smaller levels. After a partial change the driver
    // makes them again from the largest level, below.
    const bool whole = top == 0 && count == texture.Height();
    const int levels = texture.WantsMipmaps() && whole ? MipmapLevels : 1;
    bool opaque = true;
    for (int y = top; y < top + count; y += StripHeight) {
        // The last strip takes what is left: 600 rows come as 256, 256 and 88.
        Bitmap strip = texture.Read({0, y, texture.Width(), std::min(StripHeight, top + count - y)});
        // Once a strip has failed the test, the later ones are no longer scanned.
        opaque = opaque && IsOpaque(strip);
        UploadStrip(strip, 0, y, texture, levels);
    }
    if (texture.WantsMipmaps() && !whole) glGenerateMipmap(GL_TEXTURE_2D);
    return opaque;
}

// Rounds the edges, not the size, so that clips which share an edge meet at the same pixel: from
// 10.4 to 20.6 is left 10 and width 11. A rectangle turned inside out gets size 0, which draws
// nothing, as OpenGL rejects a negative size.
void ClipTo(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Vec2 min = Screen::FromWorld(Vec3(clip->Min, 0)), max = Screen::FromWorld(Vec3(clip->Max, 0));
    const int left = RoundToInt(min.x), bottom = RoundToInt(min.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, RoundToInt(max.x) - left), std::max(0, RoundToInt(max.y) - bottom));
}

// The inverse of the camera's displacement, whose z is a turn in degrees: a point is first moved
// back, then turned back. Without a camera nothing moves.
Mat4 ShakenView() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 moved = camera ? camera->Displacement() : Vec3(0);
    return glm::translate(glm::rotate(Mat4(1), glm::radians(-moved.z), Vec3(0, 0, 1)), Vec3(-moved.x, -moved.y, 0));
}

void Clear() {
    const Ref<Camera> camera = Camera::Main();
    const Color color = camera ? camera->Background : Color::Black();
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

FrameRenderer::FrameRenderer() {
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The layout remembers this binding along with the attributes, but not the binding of the
    // vertex buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    using Vertex = DrawList::Vertex;
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 3, GL_FLOAT, offsetof(Vertex, Detail));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));

    // While bound to a unit, a sampler replaces all of the texture's own filtering and wrapping,
    // so the clamping has to be repeated here; a new sampler would repeat the picture at its
    // edges.
    glGenSamplers(1, &largestLevelSampler);
    glSamplerParameteri(largestLevelSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(largestLevelSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(largestLevelSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Rows of pixels are packed without padding. With the default of 4, a one-channel picture 5
    // pixels wide would be read as 8 bytes a row and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Takes the source colour as already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

FrameRenderer::~FrameRenderer() {
    glDeleteSamplers(1, &largestLevelSampler);
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &layout);
}

void FrameRenderer::Render(GLuint framebuffer, bool withEffects) {
    list.BuildFromScene();
    UploadGeometry();
    const std::span<const DrawList::Batch> batches = list.Batches();
    // Everything from the first overlay batch on counts as overlay, so the list must hold those
    // batches last. Without any, this is the end and the second Draw gets an empty span.
    const auto overlay = std::ranges::find(batches, DrawSpace::Overlay, &DrawList::Batch::Space);

    const glm::ivec2 size(ToInt(Screen::Width()), ToInt(Screen::Height()));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);

    const PostProcessSettings effects = withEffects ? PostProcessVolume::CurrentSettings() : PostProcessSettings{};
    // Glow alone can be added on top of a finished picture, so the scene then goes straight into
    // the framebuffer. Other effects need the scene in a target of its own first.
    const bool composited = effects.ChangesPicture() && !PostProcessor::OnlyAddsGlow(effects);
    const GLuint target = composited ? postProcessor.Begin(size) : framebuffer;
    // The first test also keeps front() from being called on an empty list.
    if (batches.begin() != overlay && CoversScreen(batches.front())) {
        // Whatever the framebuffer held is drawn over, so it need neither be cleared nor kept.
        const GLenum colour = target == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
        // OpenGL calls the colour buffer of framebuffer 0 GL_COLOR and that of any other by its
        // attachment; the wrong one of the two is an error.
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colour);
    } else {
        Clear();
    }
    Draw({batches.begin(), overlay});
    // Buffer and attribute state that is set between the two groups then cannot end up in the
    // layout. Draw binds it again.
    glBindVertexArray(0);
    if (composited) postProcessor.Finish(effects, framebuffer);
    else if (effects.ChangesPicture()) postProcessor.AddGlow(effects, framebuffer, size);
    Draw({overlay, batches.end()});
    UploadNextStrip();
    // Comes after the drawing and the strip, since both may add to the arrived pages.
    ReturnSpritesToArrivedPages();

    // Preloaded pages that nothing has drawn yet survive this, as the time since infinity is minus
    // infinity.
    std::erase_if(textures, [](const auto& entry) {
        return !entry.first.Peek() || Time::RealNow() - entry.second.lastUsed > TextureIdleLimit;
    });
}

// Counts a page in full from the moment its storage is allocated, even while its strips are still
// arriving.
std::size_t FrameRenderer::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures) bytes += entry.second.bytes;
    return bytes;
}

void FrameRenderer::UseEarlyPages() {
    for (const Ref<Sprite>& sprite : Resources::All<Sprite>()) sprite->StartOnEarlyPage();
}

void FrameRenderer::PreloadPages() {
    for (const Ref<Texture>& page : Resources::All<Texture>()) {
        // A page with an entry is either on the device or on its way, so calling this again starts
        // nothing twice.
        if (!page->WantsMipmaps() || textures.contains(page)) continue;
        Uploaded& uploaded = textures[page] = Allocate(*page, ScenePrograms::PictureUnit);
        uploaded.upload = std::make_unique<PageUpload>(*page, *uploaded.copy, MipmapLevels);
        // Kept until it has been drawn.
        uploaded.lastUsed = std::numeric_limits<double>::infinity();
    }
}

bool FrameRenderer::IsPreloading() const {
    return std::ranges::any_of(textures, [](const auto& entry) { return entry.second.upload != nullptr; });
}

// Works on one page at a time until UploadNext reports it complete. Only then does the page count
// as arrived and stop counting as preloading.
void FrameRenderer::UploadNextStrip() {
    const auto pending =
        std::ranges::find_if(textures, [](const auto& entry) { return entry.second.upload != nullptr; });
    if (pending == textures.end()) return;
    try {
        if (!pending->second.upload->UploadNext()) return;
        pending->second.upload.reset();
        arrivedPages.push_back(pending->first);
    } catch (const std::exception& error) {
        // Left to be loaded as any other texture, once something draws it.
        Log::Failure(pending->first.Peek(), error);
        textures.erase(pending);
    }
}

void FrameRenderer::ReturnSpritesToArrivedPages() {
    if (arrivedPages.empty()) return;
    const std::vector<Ref<Sprite>> sprites = Resources::All<Sprite>();
    std::unordered_set<Ref<Texture>> left;
    // Emptying the list while taking it means that each arrival is handled once.
    for (const Ref<Texture>& page : std::exchange(arrivedPages, {})) {
        for (const Ref<Sprite>& sprite : sprites) {
            if (!page || sprite->Page == page) continue;
            const Ref<Texture> early = sprite->Page;
            // The sprite may stay where it is, so the comparison after the call decides whether it
            // has left its early page.
            sprite->ReturnTo(*page);
            if (sprite->Page == page) left.insert(early);
        }
    }
    // A page that even one sprite still shows keeps its copy; the others go without waiting to
    // become idle.
    for (const Ref<Sprite>& sprite : sprites) left.erase(sprite->Page);
    for (const Ref<Texture>& page : left) textures.erase(page);
}

void FrameRenderer::UploadGeometry() {
    const auto upload = [](GLenum target, const auto& values) {
        glBufferData(target, std::ssize(values) * sizeof(values[0]), values.data(), GL_STREAM_DRAW);
    };
    // The layout comes first because the index buffer is the one bound within it; with another
    // layout bound, the indices would go elsewhere. The vertex buffer is not part of that state
    // and is bound by hand.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    upload(GL_ARRAY_BUFFER, list.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
}

void FrameRenderer::Draw(std::span<const DrawList::Batch> batches) {
    const Mat4 still = Screen::Projection(), shaken = still * ShakenView();
    // It starts over now and then, before a float grows too coarse to animate with.
    const Vec4 time(static_cast<float>(std::fmod(Time::Now(), 3600)));
    glBindVertexArray(layout);

    for (const DrawList::Batch& batch : batches) {
        const Mat4& toClip = batch.Space == DrawSpace::World ? shaken : still;
        if (!batch.Picture || !batch.Glyphs) {
            Draw(batch, toClip, time);
            continue;
        }
        // Parts are drawn in the order of their triangles, so that what lay on top within the
        // batch still does.
        SplitByKind(batch);
        for (const DrawList::Batch& part : parts) Draw(part, toClip, time);
    }
    // The scissor test would also limit the next clear, and the sampler would override the
    // filtering of whatever texture is next read from this unit.
    ClipTo(std::nullopt);
    glBindSampler(ScenePrograms::PictureUnit, 0);
}

void FrameRenderer::Draw(const DrawList::Batch& batch, const Mat4& toClip, Vec4 time) {
    const bool largestLevel = batch.Picture && ShowsLargestLevel(batch, toClip);
    const GlProgram& program = programs.For(batch, largestLevel);
    program.Use();
    program.Set("ToClip", toClip);
    program.Set("Time", time);
    // Uniforms whose names start with an underscore take their values from the material, so a
    // batch whose program has any must come with one.
    for (const GlProgram::Uniform& uniform : program.Uniforms())
        if (uniform.Name.starts_with('_')) uniform.Set(batch.Material->GetVector(uniform.Name));

    // Binding comes before the test for blending below, as it may upload the picture and so settle
    // whether it is opaque.
    if (batch.Picture) {
        Bind(*batch.Picture, ScenePrograms::PictureUnit);
        glBindSampler(ScenePrograms::PictureUnit, largestLevel ? largestLevelSampler : 0);
    }
    if (batch.Glyphs) Bind(*batch.Glyphs, ScenePrograms::GlyphUnit);
    // The software renderer then neither reads what lies under it nor draws what it hides.
    if (Covers(batch)) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    ClipTo(batch.Clip);
    // The offset counts bytes: a batch that starts at index 12 starts at byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr): an offset, as above
                       batch.FirstIndex * sizeof(std::uint32_t)));
}

bool FrameRenderer::CoversScreen(const DrawList::Batch& batch) const {
    // Six indices are the two triangles of one quad.
    if (batch.IndexCount != 6 || batch.Clip || !Covers(batch)) return false;
    const Mat4 toClip = batch.Space == DrawSpace::World ? Screen::Projection() * ShakenView() : Screen::Projection();
    std::array<Vec2, 6> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4 clip = toClip * Vec4(list.Vertices()[list.Indices()[batch.FirstIndex + i]].Position, 1);
        // With w at 1 the position needs no division and can be compared with the screen's corners
        // at -1 and 1 directly.
        if (clip.w != 1) return false;
        corners[i] = Vec2(clip);
    }
    const auto inside = [](Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
        const auto side = [&](Vec2 from, Vec2 to) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
        // The three signs must agree, whichever way round the triangle is wound. Zero counts for
        // both, so a quad that ends exactly at the screen's edge still covers it.
        return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
    };
    // Each corner of the screen lies in one of its two triangles.
    return std::ranges::all_of(std::array{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}, [&](Vec2 corner) {
        return inside(corner, corners[0], corners[1], corners[2]) || inside(corner, corners[3], corners[4], corners[5]);
    });
}

void FrameRenderer::SplitByKind(const DrawList::Batch& batch) {
    parts.clear();
    for (std::uint32_t index = batch.FirstIndex; index < batch.FirstIndex + batch.IndexCount; index += 3) {
        // The first vertex speaks for its triangle: above 0.5 is a glyph, below -0.5 a plain fill,
        // and 0 a picture. Kinds 0, 0, 1, -1 give three parts: two picture triangles, one glyph,
        // and one fill that is marked as such.
        const float kind = list.Vertices()[list.Indices()[index]].Detail.z;
        const bool glyph = kind > 0.5f;
        if (parts.empty() || (parts.back().Glyphs != nullptr) != glyph) {
            // The copy keeps the batch's space, clip and material. Which of its two textures is
            // then cleared tells the next triangle what kind of run this is.
            DrawList::Batch& part = parts.emplace_back(batch);
            part.FirstIndex = index;
            part.IndexCount = 0;
            part.PlainFills = false;
            (glyph ? part.Picture : part.Glyphs) = nullptr;
        }
        parts.back().IndexCount += 3;
        parts.back().PlainFills = parts.back().PlainFills || kind < -0.5f;
    }
}

bool FrameRenderer::ShowsLargestLevel(const DrawList::Batch& batch, const Mat4& toClip) const {
    if (!batch.Picture->WantsMipmaps()) return true;
    // With the bias that the shader gives, the largest level serves up to almost two texels a pixel. The device may
    // measure the texels with up to √2 times the true distance.
    constexpr float MostTexelsAPixel = 1.35f;
    // Clip space is 2 wide, so half the screen's size turns it into pixels. The origin is left
    // out, as only differences are used.
    const Vec2 halfScreen = 0.5f * Vec2(Screen::Width(), Screen::Height());
    const Vec2 texels(batch.Picture->Width(), batch.Picture->Height());
    const auto pixel = [&](const DrawList::Vertex& vertex) {
        const Vec4 clip = toClip * Vec4(vertex.Position, 1);
        return Vec2(clip) * halfScreen;
    };
    for (std::uint32_t index = batch.FirstIndex; index < batch.FirstIndex + batch.IndexCount; index += 3) {
        const DrawList::Vertex& a = list.Vertices()[list.Indices()[index]];
        if (a.Detail.z != 0) continue;
        const DrawList::Vertex& b = list.Vertices()[list.Indices()[index + 1]];
        const DrawList::Vertex& c = list.Vertices()[list.Indices()[index + 2]];
        const Vec2 across = pixel(b) - pixel(a), up = pixel(c) - pixel(a);
        const float area = across.x * up.y - across.y * up.x;
        // A triangle without area draws no pixel, and the division below would fail.
        if (area == 0) continue;
        // For example, 150 texels across 100 pixels, unturned, give 1.5 texels a pixel. Its
        // square, 2.25, exceeds 1.35 squared, about 1.82, so smaller levels are needed; 130 texels
        // give 1.69 and pass.
        const Vec2 texelsAcross = (b.Uv - a.Uv) * texels, texelsUp = (c.Uv - a.Uv) * texels;
        // The texels that one pixel to the right and one pixel up each move through.
        const Vec2 alongX = (texelsAcross * up.y - texelsUp * across.y) / area;
        const Vec2 alongY = (texelsUp * across.x - texelsAcross * up.x) / area;
        if (std::max(glm::dot(alongX, alongX), glm::dot(alongY, alongY)) > MostTexelsAPixel * MostTexelsAPixel)
            return false;
    }
    return true;
}

bool FrameRenderer::Covers(const DrawList::Batch& batch) const {
    // A material's shader may give any alpha, and glyphs have soft edges, so neither counts as
    // covering.
    if (batch.Glyphs || batch.Material || batch.IndexCount > LongestOpaqueBatch) return false;
    if (batch.Picture) {
        const auto uploaded = textures.find(batch.Picture);
        // A picture that has not been bound yet has no entry and counts as transparent, so the
        // frame that first shows a backdrop still clears the screen.
        if (uploaded == textures.end() || !uploaded->second.opaque) return false;
    }
    const std::span indices(list.Indices().begin() + batch.FirstIndex, batch.IndexCount);
    // Alpha is interpolated between the corners, so when each has 255 no pixel in between has
    // less.
    return std::ranges::all_of(indices, [&](std::uint32_t index) { return list.Vertices()[index].Tint[3] == 255; });
}

FrameRenderer::Uploaded FrameRenderer::Allocate(const Texture& texture, int unit) {
    // Creating the texture binds it to the active unit, which would otherwise be whichever was
    // used last. For a four-channel page of 1024 by 1024 the three levels add up to 4 + 1 + 0.25
    // MiB.
    glActiveTexture(GL_TEXTURE0 + unit);
    const int levels = texture.WantsMipmaps() ? MipmapLevels : 1;
    Uploaded uploaded;
    uploaded.copy = std::make_unique<GlTexture>(texture.Width(), texture.Height(),
                                                texture.Channels() == 1 ? GL_R8 : GL_RGBA8, levels);
    for (int level = 0; level < levels; ++level)
        uploaded.bytes += std::size_t(texture.Channels() == 1 ? 1 : 4) * std::max(1, texture.Width() >> level) *
                          std::max(1, texture.Height() >> level);
    return uploaded;
}

// Makes sure that the texture's copy exists and is up to date, then leaves it bound to the unit.
// An upload that fails to finish clears the entry, so the step after it starts over with a new
// copy and all rows.
void FrameRenderer::Bind(Texture& texture, int unit) {
    Uploaded& uploaded = textures[&texture];
    PixelRect stale = texture.TakeChangedRows();
    if (uploaded.upload) {
        // A screen that comes before the rest of its page waits for it, rather than show half of it.
        try {
            uploaded.upload->Finish();
            uploaded.upload.reset();
            arrivedPages.emplace_back(&texture);
        } catch (const std::exception& error) {
            Log::Failure(&texture, error);
            uploaded = {};
        }
    }
    if (!uploaded.copy) {
        uploaded = Allocate(texture, unit);
        stale = {.Height = texture.Height()};
        if (texture.WantsMipmaps()) arrivedPages.emplace_back(&texture);
    }
    // Replaces the infinity of a preloaded page, which from now on can become idle.
    uploaded.lastUsed = Time::RealNow();
    uploaded.copy->Bind(unit);
    if (stale.Height > 0)
        Guarded(&texture, [&] {
            const bool opaque = UploadRows(texture, stale.Y, stale.Height);
            // A partial change can take opacity away but not bring it back, since the other rows
            // are not looked at. Only a full upload decides it anew.
            uploaded.opaque = opaque && (stale.Height == texture.Height() || uploaded.opaque);
        });
}
