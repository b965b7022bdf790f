#pragma once

#include <span>
#include <unordered_map>

#include "backend/PageUpload.h"
#include "backend/PostProcessor.h"
#include "backend/ScenePrograms.h"
#include "engine/graphics/Texture.h"

/// Draws the scene with the current OpenGL context.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// The framebuffer has the size of `Screen`.
    /// `withEffects` false leaves out the post-processing: a launch's first picture, which comes up under the fade from
    /// black, does without it, since a driver may take as long over its first pass as over the rest of the frame.
    void Render(GLuint framebuffer, bool withEffects = true);
    /// What the device holds of the textures drawn lately, mipmaps included.
    std::size_t TextureBytes() const;
    /// Draws the title's sprites from its small page until their own pages are on the device.
    void UseEarlyPages();
    /// Starts to bring the shared atlas pages that nothing has drawn yet to the device, a strip a frame, so that the
    /// screen that first needs one does not wait for all of it. They stay until they have been drawn and then left
    /// idle.
    void PreloadPages();
    /// Whether pages are still on their way to the device, a strip with each frame drawn.
    bool IsPreloading() const;

private:
    /// The device's copy of a texture.
    struct Uploaded {
        std::unique_ptr<GlTexture> copy;
        /// Until the copy is complete.
        std::unique_ptr<PageUpload> upload;
        std::size_t bytes = 0;
        double lastUsed = 0;
        /// Whether every one of its pixels is.
        bool opaque = false;
    };

    void UploadGeometry();
    void Draw(std::span<const DrawList::Batch> batches);
    void Draw(const DrawList::Batch& batch, const Mat4& toClip, Vec4 time);
    /// Fills `parts` with the batch's runs of glyphs and of the rest, in order, so that neither program samples both
    /// textures.
    void SplitByKind(const DrawList::Batch& batch);
    /// Whether every picture of the batch is drawn so large that it is read from its largest mipmap alone.
    bool ShowsLargestLevel(const DrawList::Batch& batch, const Mat4& toClip) const;
    void Bind(Texture& texture, int unit);
    /// Whether a batch hides all that it is drawn over, so that it needs no blending.
    bool Covers(const DrawList::Batch& batch) const;
    /// Whether a batch of one quad covers, and lies over every pixel of the screen.
    bool CoversScreen(const DrawList::Batch& batch) const;
    /// An empty copy on the device, bound to `unit`.
    static Uploaded Allocate(const Texture& texture, int unit);
    void UploadNextStrip();
    /// The title's sprites go back to their own pages as these come in, and its page leaves the device once it is
    /// empty.
    void ReturnSpritesToArrivedPages();

    DrawList list;
    ScenePrograms programs;
    PostProcessor postProcessor;
    std::unordered_map<Ref<Texture>, Uploaded> textures;
    /// Complete on the device in this frame.
    std::vector<Ref<Texture>> arrivedPages;
    std::vector<DrawList::Batch> parts;
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
    /// Reads the largest mipmap, bilinearly, and no other.
    GLuint largestLevelSampler = 0;
};
