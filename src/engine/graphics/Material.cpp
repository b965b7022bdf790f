/*
 * Checks shaders and materials against the GLSL text they name, and answers the two questions that
 * decide about draw calls: whether a material needs its shader at all, and whether two materials
 * would shade alike. Both answers rest on `Variant`, which reduces the keywords to those the
 * shader knows.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/Resources.h"
#include "engine/graphics/Texture.h"

void Shader::Describe(Schema<Shader>& type) {
    type.Field("File", &Shader::File).Required();
    type.Field("Keywords", &Shader::Keywords);
    type.Field("PlainWithoutKeywords", &Shader::PlainWithoutKeywords);
}

void Shader::Validate(ContentProblems& problems) const {
    const std::optional<std::string> source = Resources::LoadText(File);
    if (!source) return problems.Report("there is no shader file \"" + File + "\"");
    if (source->find("vec4 Shade()") == std::string::npos) problems.Report(File + " does not define vec4 Shade()");
    for (const std::string& keyword : Keywords)
        if (source->find(keyword) == std::string::npos) problems.Report(File + " never tests " + keyword);
}

void Material::Describe(Schema<Material>& type) {
    type.Field("Shader", &Material::Shader);
    type.Field("Additive", &Material::Additive);
    type.Field("Tint", &Material::Tint);
    type.Field("Keywords", &Material::keywords);
    type.Field("Properties", &Material::properties);
    type.Field("Colors", &Material::colors);
}

void Material::Validate(ContentProblems& problems) const {
    // Without a shader, or with a file that cannot be read, the text is empty, so each keyword,
    // property and colour below is reported.
    const std::string source = Shader ? Resources::LoadText(Shader->File).value_or("") : "";
    const auto requireKnown = [&](const std::string& name) {
        if (source.find(name) == std::string::npos) problems.Report("the material's shader has no \"" + name + "\"");
    };
    for (const std::string& keyword : keywords) requireKnown(keyword);
    for (const auto& property : properties) requireKnown(property.Key);
    for (const auto& color : colors) requireKnown(color.Key);
}

// Goes field by field, so a new field has to be added here too. The shader and the main texture
// are shared with the copy; keywords and values are its own.
Pinned<Material> Material::Copy() const {
    const Pinned<Material> copy = Make<Material>();
    copy->SetObjectName(ObjectName());
    copy->Shader = Shader;
    copy->Additive = Additive;
    copy->Tint = Tint;
    copy->keywords = keywords;
    copy->properties = properties;
    copy->colors = colors;
    copy->mainTexture = mainTexture;
    return copy;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords, std::string(keyword)); }

Vec4 Material::GetVector(std::string_view name) const {
    // Properties come before colours, so a value from `SetVector` hides a colour of the same name.
    if (const Vec4* value = properties.Find(name)) return *value;
    const Color color = colors.ValueOr(name);
    return {color.r, color.g, color.b, color.a};
}

void Material::SetVector(std::string_view name, Vec4 value) { properties[std::string(name)] = value; }

void Material::SetTexture(std::string_view name, const Ref<Texture>& texture) {
    if (name != "_MainTex") throw std::invalid_argument("A material has no texture " + std::string(name));
    mainTexture = texture;
}

std::uint32_t Material::Variant() const {
    std::uint32_t bits = 0;
    // The bit is the keyword's position in the shader's list: of three keywords, the first and
    // third on give 1 + 4 = 5. The bits leave room for 32 keywords.
    for (std::size_t i = 0; Shader && i < Shader->Keywords.size(); ++i)
        if (IsKeywordEnabled(Shader->Keywords[i])) bits |= 1u << i;
    return bits;
}

bool Material::NeedsShader() const { return Shader && (!Shader->PlainWithoutKeywords || Variant() != 0); }

// Tint and `Additive` are left out because `DrawList` bakes them into the vertex colours. Keywords
// the shader does not list make no difference either, as `Variant` skips them.
bool Material::ShadesLike(const Material& other) const {
    const auto same = [](const auto& a, const auto& b) { return a.Key == b.Key && a.Value == b.Value; };
    return Shader == other.Shader && Variant() == other.Variant() &&
           std::ranges::equal(properties, other.properties, same) && std::ranges::equal(colors, other.colors, same);
}
