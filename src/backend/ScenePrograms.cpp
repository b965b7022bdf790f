/*
 * Builds the shader programs for batches and keeps them by what they depend on. A fragment shader
 * is put together from defines, a shared library, a `Shade` function from the material or the
 * plain default, and a `main` that calls it. `For` finds or compiles the program, and falls back
 * to the plain `Shade` when the material's own fails.
 */
#include "backend/ScenePrograms.h"

#include "backend/GlContext.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"

namespace {

constexpr std::string_view VertexStage = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec3 inDetail;
layout(location = 3) in vec4 inTint;
uniform mat4 ToClip;
out vec2 uv;
out vec3 detail;
flat out vec4 tint;
void main() {
    gl_Position = ToClip * vec4(inPosition, 1.0);
    uv = inUv;
    detail = inDetail;
    tint = inTint;
})";

// `detail.z` tells apart what shares a batch: above 0.5 a glyph, at -0.5 or below a plain fill,
// and between them a picture. In `Glyph` the edge lies where the field is 0.5, and `detail.x`
// moves it. With a change of 0.2 per pixel, a field of 0.5 covers half the pixel and 0.6 covers it
// fully.
constexpr std::string_view FragmentLibrary = R"(
in vec2 uv;
in vec3 detail;
flat in vec4 tint;
out vec4 result;
uniform sampler2D Pictures, Glyphs;
uniform float Time;

vec2 Place() { return detail.xy; }

vec4 Picture() {
#if defined(PICTURES) && defined(LARGEST_LEVEL)
    vec4 picture = texture(Pictures, uv);
#elif defined(PICTURES)
    // The bias picks the mipmap that is a little too large, which is sharper than the one a little too small.
    vec4 picture = texture(Pictures, uv, -0.45);
#else
    vec4 picture = vec4(1.0);
#endif
#if defined(PICTURES) && defined(PLAIN_FILLS)
    picture = mix(picture, vec4(1.0), step(detail.z, -0.5));
#endif
    return picture;
}

float Hash(vec2 cell) {
    vec2 p = fract(cell * vec2(0.3719, 0.6173)) * 37.0 + 11.0;
    return fract(p.x * p.y * (p.x + p.y) * 0.0137);
}

float Noise(vec2 at) {
    vec2 cell = floor(at), t = smoothstep(0.0, 1.0, fract(at));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

vec4 Glyph() {
    float field = texture(Glyphs, uv).r;
    float changePerPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    return tint * clamp((field - 0.5 + detail.x) / changePerPixel + 0.5, 0.0, 1.0);
}
)";

constexpr std::string_view PlainShader = "vec4 Shade() { return Picture(); }";

constexpr std::string_view FragmentMain = R"(
void main() {
    result = Shade() * tint;
#ifdef GLYPHS
    vec4 glyph = Glyph();
    if (detail.z > 0.5) result = glyph;
#endif
})";

std::unique_ptr<GlProgram> Compile(const DrawList::Batch& batch, bool largestLevel, std::string_view shade) {
    std::string source = batch.Picture ? "#define PICTURES\n" : "";
    if (batch.Glyphs) source += "#define GLYPHS\n";
    if (batch.PlainFills) source += "#define PLAIN_FILLS\n";
    if (largestLevel) source += "#define LARGEST_LEVEL\n";
    // The defines must precede the library that tests them, and `Shade` comes after the functions
    // it may call.
    source.append(FragmentLibrary).append(shade).append(FragmentMain);

    auto program = std::make_unique<GlProgram>(VertexStage, source);
    program->Use();
    program->Set("Pictures", Vec4(ScenePrograms::PictureUnit));
    program->Set("Glyphs", Vec4(ScenePrograms::GlyphUnit));
    return program;
}

std::string SourceOf(const Material& material) {
    std::string source;
    for (const std::string& keyword : material.Shader->Keywords)
        if (material.IsKeywordEnabled(keyword)) source += "#define " + keyword + "\n";
    // Restarts the line count, so that compile errors name lines of the material's own file rather
    // than of the assembled source.
    return source + "#line 1\n" + Resources::LoadText(material.Shader->File).value_or("");
}

} // namespace

const GlProgram& ScenePrograms::For(const DrawList::Batch& batch, bool largestLevel) {
    const Material* material = batch.Material;
    // The level and the plain fills make no difference without a picture. Clearing them in the key
    // lets such batches share one program.
    largestLevel = largestLevel && batch.Picture;
    std::unique_ptr<GlProgram>& program =
        programs[{material ? material->Shader->File : "", material ? material->Variant() : 0, batch.Picture != nullptr,
                  batch.Glyphs != nullptr, batch.PlainFills && batch.Picture, largestLevel}];
    try {
        if (!program && material) program = Compile(batch, largestLevel, SourceOf(*material));
    } catch (const GraphicsError& error) {
        Log::Error("{0}: {1}", material->Shader->File, error.what());
    }
    // Stored under the material's key, so a shader that failed is neither compiled nor reported
    // again.
    if (!program) program = Compile(batch, largestLevel, PlainShader);
    return *program;
}
