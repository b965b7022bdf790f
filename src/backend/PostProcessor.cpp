/*
 * Adds glow, vignette and lens effects to a picture by drawing full-screen triangles from one
 * target into the next. There are two paths: `Begin` redirects the scene into a target that
 * `Finish` then composes into the framebuffer, while `AddGlow` works on a picture that is already
 * in the framebuffer. Both make the glow with `MakeGlow`, in targets that `Fit` keeps matched to
 * the size. `Finish` relies on an earlier `Begin` for its scene.
 */
#include "backend/PostProcessor.h"

#include "engine/graphics/PostProcessVolume.h"

namespace {

// Needs no vertex data. Vertices 0, 1 and 2 get uv (0,0), (2,0) and (0,2), which land at (-1,-1),
// (3,-1) and (-1,3): one triangle that covers the screen, with uv running from 0 to 1 across the
// visible part.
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

// `Composite` puts the defines in front. The glow is screened on, so it cannot push a colour past
// white: 0.8 with a glow of 0.5 gives 0.8 + 0.5 * 0.2 = 0.9. The vignette darkens with the squared
// distance from its centre: at a corner, 0.5 from the middle, an intensity of 0.4 leaves 1 - 0.5 *
// 0.4 * 3.5 = 0.3.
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

// The program and the target must be set beforehand; the source goes to unit 0, where a sampler
// reads unless told otherwise.
void DrawFullScreen(const GlTarget& source) {
    source.Picture().Bind(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

PostProcessor::PostProcessor()
    : brightPass(FullScreenTriangle, BrightPass),
      blur(FullScreenTriangle, Blur),
      glowPass(FullScreenTriangle, GlowPass) {}

bool PostProcessor::OnlyAddsGlow(const PostProcessSettings& settings) {
    return settings.BloomIntensity > 0 && settings.VignetteIntensity <= 0 && !HasLens(settings);
}

// Distortion counts with either sign, aberration only above zero.
bool PostProcessor::HasLens(const PostProcessSettings& settings) {
    return settings.Distortion != 0 || settings.Aberration > 0;
}

void PostProcessor::Fit(glm::ivec2 size) {
    if (size == fitted) return;
    fitted = size;
    // These two are made again on demand, by `Begin` and `AddGlow`, so a path that is not used
    // costs no large target. The others serve both: for 1600x720, `bright` is 400x180 and the glow
    // 200x90.
    scene.reset();
    small.reset();
    bright.emplace(size / 4);
    halfBlurred.emplace(size / 8);
    glow.emplace(size / 8);
}

GLuint PostProcessor::Begin(glm::ivec2 size) {
    Fit(size);
    if (!scene) scene.emplace(size);
    scene->Activate();
    return scene->Framebuffer();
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

    // `MakeGlow` left its own target and viewport set.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    // The colour becomes glow * (1 - c) + c, while the framebuffer's alpha stays as it was.
    glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
    glowPass.Use();
    glowPass.Set("Bloom", Vec4(settings.BloomIntensity));
    DrawFullScreen(*glow);
    // Leaves blending on and set for premultiplied alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void PostProcessor::Finish(const PostProcessSettings& settings, GLuint framebuffer) {
    glDisable(GL_BLEND);
    const bool bloom = settings.BloomIntensity > 0;
    // Must come before the framebuffer is bound, since it draws into targets of its own.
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

// Picks out the bright parts at a quarter of the size, then blurs them at an eighth, first across
// and then down. Two passes of five samples do the work of a square kernel, and `halfBlurred`
// stands between them because a target cannot be read while it is drawn to.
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
    // One slot for each pairing of the two switches, compiled when first asked for.
    std::optional<GlProgram>& program = composites[bloom][lens];
    if (!program)
        program.emplace(FullScreenTriangle, std::string(bloom ? "#define BLOOM\n" : "") +
                                                (lens ? "#define LENS\n" : "") + std::string(CompositePass));
    return *program;
}
