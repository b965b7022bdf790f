#pragma once

#include <span>
#include <unordered_map>

#include "backend/PostProcessor.h"
#include "backend/ScenePrograms.h"
#include "engine/graphics/Texture.h"

/// Draws the scene with the current OpenGL context.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// The framebuffer has the size of `Screen`.
    void Render(GLuint framebuffer);
    /// What the device holds of the textures drawn lately, mipmaps included.
    std::size_t TextureBytes() const;

private:
    /// The device's copy of a texture.
    struct Uploaded {
        std::unique_ptr<GlTexture> copy;
        std::size_t bytes = 0;
        double lastUsed = 0;
        /// Whether every one of its pixels is.
        bool opaque = false;
    };

    void UploadGeometry();
    void Draw(std::span<const DrawList::Batch> batches);
    void Bind(Texture& texture, int unit);
    /// Whether a batch hides all that it is drawn over, so that it needs no blending.
    bool Covers(const DrawList::Batch& batch) const;

    DrawList list;
    ScenePrograms programs;
    PostProcessor postProcessor;
    std::unordered_map<Ref<Texture>, Uploaded> textures;
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
};
