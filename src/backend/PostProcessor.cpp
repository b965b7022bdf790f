#include "backend/PostProcessor.h"

#include <vector>

#include "engine/graphics/PostProcessVolume.h"

namespace {

constexpr std::string_view FullScreenTriangle = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// White counts for little, or every card and every word would glow.
constexpr std::string_view BrightPass = R"(
in vec2 uv;
out vec4 result;
uniform sampler2D Source;
uniform vec2 Step;
uniform float Threshold;
void main() {
    vec3 c = 0.5 * (texture(Source, uv - Step).rgb + texture(Source, uv + Step).rgb);
    float light = max(c.r, max(c.g, c.b)) - 0.75 * min(c.r, min(c.g, c.b));
    result = vec4(c * smoothstep(Threshold, Threshold + 0.35, light), 1.0);
})";

// A nine-pixel Gaussian in five samples, each of the outer ones falling between two pixels.
constexpr std::string_view Blur = R"(
in vec2 uv;
out vec4 result;
uniform sampler2D Source;
uniform vec2 Step;
vec4 Pair(float offset) { return texture(Source, uv - Step * offset) + texture(Source, uv + Step * offset); }
void main() { result = texture(Source, uv) * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705; }
)";

constexpr std::string_view CompositePass = R"(
in vec2 uv;
out vec4 result;
uniform sampler2D Source, Glow;
uniform float Bloom;
uniform vec3 Vignette; // centre, intensity
uniform vec4 Lens;     // centre, distortion, aberration
void main() {
#ifdef LENS
    vec2 fromLens = uv - Lens.xy;
    vec2 at = Lens.xy + fromLens * (1.0 - Lens.z * 0.3 * max(0.0, 1.0 - dot(fromLens, fromLens)));
    vec2 fringe = (uv - 0.5) * Lens.w * 0.025;
    vec3 c = vec3(texture(Source, at - fringe).r, texture(Source, at).g, texture(Source, at + fringe).b);
#else
    vec2 at = uv;
    vec3 c = texelFetch(Source, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef BLOOM
    c += texture(Glow, at).rgb * Bloom * (1.0 - c);
#endif
    vec2 fromCenter = uv - Vignette.xy;
    result = vec4(c * max(0.0, 1.0 - dot(fromCenter, fromCenter) * Vignette.z * 3.5), 1.0);
})";

// Laid over the finished picture with the blending that screens it: c + glow * (1 - c).
constexpr std::string_view GlowPass = R"(
in vec2 uv;
out vec4 result;
uniform sampler2D Source;
uniform float Bloom;
void main() { result = vec4(texture(Source, uv).rgb * Bloom, 0.0); }
)";

// Over the rectangles of the glow that are lit, in texture coordinates.
constexpr std::string_view LitRectangles = R"(
layout(location = 0) in vec2 place;
out vec2 uv;
void main() {
    uv = place;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

/// Two triangles for each run of glow pixels that lie beside a lit one, row by row. Elsewhere the glow adds nothing,
/// since a pixel there mixes none but black ones.
std::vector<Vec2> LitArea(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
    const auto lit = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return rgba[at] != 0 || rgba[at + 1] != 0 || rgba[at + 2] != 0;
    };
    std::vector<bool> near(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (lit(x, y))
                for (int ny = std::max(0, y - 1); ny <= std::min(size.y - 1, y + 1); ++ny)
                    for (int nx = std::max(0, x - 1); nx <= std::min(size.x - 1, x + 1); ++nx)
                        near[static_cast<std::size_t>(ny) * size.x + nx] = true;

    std::vector<Vec2> corners;
    const Vec2 cell = 1.0f / Vec2(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x;) {
            if (!near[static_cast<std::size_t>(y) * size.x + x]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < size.x && near[static_cast<std::size_t>(y) * size.x + x]) ++x;
            const Vec2 low = Vec2(first, y) * cell, high = Vec2(x, y + 1) * cell;
            for (const Vec2& corner : {low, Vec2(high.x, low.y), high, low, high, Vec2(low.x, high.y)})
                corners.push_back(corner);
        }
    return corners;
}

void DrawFullScreen(const GlTarget& source) {
    source.Picture().Bind(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

PostProcessor::PostProcessor()
    : brightPass(FullScreenTriangle, BrightPass), blur(FullScreenTriangle, Blur), glowPass(LitRectangles, GlowPass) {
    glGenVertexArrays(1, &litLayout);
    glBindVertexArray(litLayout);
    glGenBuffers(1, &litCorners);
    glBindBuffer(GL_ARRAY_BUFFER, litCorners);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glBindVertexArray(0);
}

PostProcessor::~PostProcessor() {
    glDeleteBuffers(1, &litCorners);
    glDeleteVertexArrays(1, &litLayout);
}

bool PostProcessor::OnlyAddsGlow(const PostProcessSettings& settings) {
    return settings.BloomIntensity > 0 && settings.VignetteIntensity <= 0 && !HasLens(settings);
}

bool PostProcessor::HasLens(const PostProcessSettings& settings) {
    return settings.Distortion != 0 || settings.Aberration > 0;
}

void PostProcessor::Fit(glm::ivec2 size) {
    if (size == fitted) return;
    fitted = size;
    scene.reset();
    small.reset();
    bright.emplace(size / 4);
    halfBlurred.emplace(size / 8);
    glow.emplace(size / 8);
}

void PostProcessor::Begin(glm::ivec2 size) {
    Fit(size);
    if (!scene) scene.emplace(size);
    scene->Activate();
}

void PostProcessor::AddGlow(const PostProcessSettings& settings, GLuint framebuffer, glm::ivec2 size) {
    Fit(size);
    if (!small) small.emplace(size / 2);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, small->Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, small->Size().x, small->Size().y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Each pixel of the half-size copy is the mean of four, so the two samples mix the same pixels that they would
    // from the whole picture.
    MakeGlow(*small, 1.0f / Vec2(size), settings.BloomThreshold);
    // Read back from where the glow was made: most of a picture does not glow, and a pass over it would cost a
    // software renderer as much as one over all of it.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(glow->Size().x) * glow->Size().y * 4);
    glReadPixels(0, 0, glow->Size().x, glow->Size().y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const std::vector<Vec2> corners = LitArea(rgba, glow->Size());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (corners.empty()) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    glowPass.Use();
    glowPass.Set("Bloom", Vec4(settings.BloomIntensity));
    glow->Picture().Bind(0);
    glBindVertexArray(litLayout);
    glBindBuffer(GL_ARRAY_BUFFER, litCorners);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Vec2), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glBindVertexArray(0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void PostProcessor::Finish(const PostProcessSettings& settings, GLuint framebuffer) {
    glDisable(GL_BLEND);
    const bool bloom = settings.BloomIntensity > 0;
    if (bloom) MakeGlow(*scene, 1.0f / Vec2(scene->Size()), settings.BloomThreshold);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, scene->Size().x, scene->Size().y);
    const GlProgram& composite = Composite(bloom, HasLens(settings));
    composite.Use();
    composite.Set("Glow", Vec4(1));
    composite.Set("Bloom", Vec4(settings.BloomIntensity));
    composite.Set("Vignette", Vec4(settings.VignetteCenter, settings.VignetteIntensity, 0));
    composite.Set("Lens", Vec4(settings.DistortionCenter, settings.Distortion, settings.Aberration));
    glow->Picture().Bind(1);
    DrawFullScreen(*scene);
}

void PostProcessor::MakeGlow(const GlTarget& source, Vec2 step, float threshold) {
    bright->Activate();
    brightPass.Use();
    brightPass.Set("Threshold", Vec4(threshold));
    brightPass.Set("Step", Vec4(step, 0, 0));
    DrawFullScreen(source);

    const Vec2 pixel = 1.0f / Vec2(glow->Size());
    blur.Use();
    halfBlurred->Activate();
    blur.Set("Step", Vec4(pixel.x, 0, 0, 0));
    DrawFullScreen(*bright);
    glow->Activate();
    blur.Set("Step", Vec4(0, pixel.y, 0, 0));
    DrawFullScreen(*halfBlurred);
}

const GlProgram& PostProcessor::Composite(bool bloom, bool lens) {
    std::optional<GlProgram>& program = composites[bloom][lens];
    if (!program)
        program.emplace(FullScreenTriangle, std::string(bloom ? "#define BLOOM\n" : "") +
                                                (lens ? "#define LENS\n" : "") + std::string(CompositePass));
    return *program;
}
