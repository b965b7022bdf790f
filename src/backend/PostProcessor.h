#pragma once

#include <optional>

#include "backend/GlObjects.h"

struct PostProcessSettings;

/// Applies bloom, vignette, chromatic aberration and lens distortion in one pass over the window. The glow is made at
/// a fraction of the window's size, and the pass is compiled without whatever is switched off. Glow alone needs no
/// copy of the picture: it is made from a small copy of the framebuffer and blended over it, which spares a software
/// renderer a pass over every pixel.
class PostProcessor {
public:
    PostProcessor();

    /// Whether `AddGlow` can do all that the settings ask, after the picture is drawn where it is shown.
    static bool OnlyAddsGlow(const PostProcessSettings& settings);
    /// Lays the glow of the framebuffer's picture, of that size, over it.
    void AddGlow(const PostProcessSettings& settings, GLuint framebuffer, glm::ivec2 size);

    /// Sends drawing to a picture of that size, and returns its framebuffer.
    GLuint Begin(glm::ivec2 size);
    /// Draws that picture, with the effects, into the framebuffer.
    void Finish(const PostProcessSettings& settings, GLuint framebuffer);

private:
    static bool HasLens(const PostProcessSettings& settings);
    void Fit(glm::ivec2 size);
    /// `step` is the distance, in texture coordinates, between the two samples that each bright pixel mixes.
    void MakeGlow(const GlTarget& source, Vec2 step, float threshold);
    const GlProgram& Composite(bool bloom, bool lens);

    GlProgram brightPass;
    GlProgram blur;
    GlProgram glowPass;
    std::optional<GlProgram> composites[2][2];
    glm::ivec2 fitted{0};
    std::optional<GlTarget> scene, small, bright, halfBlurred, glow;
};
