#pragma once

#include <optional>

#include "backend/GlObjects.h"

struct PostProcessSettings;

/// Applies bloom, vignette, chromatic aberration and lens distortion in one pass over the window. The glow is made at
/// a fraction of the window's size, and the pass is compiled without whatever is switched off.
class PostProcessor {
public:
    PostProcessor();

    /// Sends drawing to a picture of that size.
    void Begin(glm::ivec2 size);
    /// Draws that picture, with the effects, into the framebuffer.
    void Finish(const PostProcessSettings& settings, GLuint framebuffer);

private:
    void MakeGlow(float threshold);
    const GlProgram& Composite(bool bloom, bool lens);

    GlProgram brightPass;
    GlProgram blur;
    std::optional<GlProgram> composites[2][2];
    std::optional<GlTarget> scene, bright, halfBlurred, glow;
};
