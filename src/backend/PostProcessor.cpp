#include "backend/PostProcessor.h"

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

void DrawFullScreen(const GlTarget& source) {
    source.Picture().Bind(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace

PostProcessor::PostProcessor() : brightPass(FullScreenTriangle, BrightPass), blur(FullScreenTriangle, Blur) {}

void PostProcessor::Begin(glm::ivec2 size) {
    if (!scene || scene->Size() != size) {
        scene.emplace(size);
        bright.emplace(size / 4);
        halfBlurred.emplace(size / 8);
        glow.emplace(size / 8);
    }
    scene->Activate();
}

void PostProcessor::Finish(const PostProcessSettings& settings, GLuint framebuffer) {
    glDisable(GL_BLEND);
    const bool bloom = settings.BloomIntensity > 0;
    if (bloom) MakeGlow(settings.BloomThreshold);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, scene->Size().x, scene->Size().y);
    const GlProgram& composite = Composite(bloom, settings.Distortion != 0 || settings.Aberration > 0);
    composite.Use();
    composite.Set("Glow", Vec4(1));
    composite.Set("Bloom", Vec4(settings.BloomIntensity));
    composite.Set("Vignette", Vec4(settings.VignetteCenter, settings.VignetteIntensity, 0));
    composite.Set("Lens", Vec4(settings.DistortionCenter, settings.Distortion, settings.Aberration));
    glow->Picture().Bind(1);
    DrawFullScreen(*scene);
}

void PostProcessor::MakeGlow(float threshold) {
    bright->Activate();
    brightPass.Use();
    brightPass.Set("Threshold", Vec4(threshold));
    brightPass.Set("Step", Vec4(1.0f / Vec2(scene->Size()), 0, 0));
    DrawFullScreen(*scene);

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
