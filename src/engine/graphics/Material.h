#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/serialization/SerializableDictionary.h"

class Texture;

/// A file of GLSL that defines `vec4 Shade()`; docs/content.md says what that may use.
class Shader final : public Asset {
public:
    std::string File;
    /// The keywords that the file tests with `#ifdef`. A material's other keywords mean nothing to it.
    std::vector<std::string> Keywords;
    /// With none of its keywords on it only shows the picture, and so can share a draw call with everything else.
    bool PlainWithoutKeywords = false;

    static void Describe(Schema<Shader>& type);
    void Validate(ContentProblems& problems) const;
};

/// A shader with its keywords and the values of its uniforms. Materials that look alike share draw calls, so a private
/// copy costs nothing until it differs.
class Material final : public Asset {
public:
    /// None shows the picture as it is.
    Ref<class Shader> Shader;
    /// Adds light to what is behind it in place of covering it.
    bool Additive = false;
    /// Multiplies the colour of whatever is drawn with it.
    Color Tint = Color::White();

    static void Describe(Schema<Material>& type);
    void Validate(ContentProblems& problems) const;

    /// Lives for as long as it is pinned.
    Pinned<Material> Copy() const;

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void DisableAllKeywords() { keywords.clear(); }

    // A property that was never set reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(std::string_view name, Vec4 value);

    /// "_MainTex": the picture of particles, in place of their sprite. The material keeps it alive.
    const Ref<Texture>& MainTexture() const { return mainTexture; }
    void SetTexture(std::string_view name, const Ref<Texture>& texture);

    /// A bit for each of the shader's keywords that is on.
    std::uint32_t Variant() const;
    bool NeedsShader() const;
    bool ShadesLike(const Material& other) const;

private:
    std::vector<std::string> keywords;
    SerializableDictionary<std::string, Vec4> properties;
    SerializableDictionary<std::string, Color> colors;
    Pinned<Texture> mainTexture;
};
