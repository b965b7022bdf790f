#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/serialization/ContentReader.h"

/// A setting of a post-processing effect, which counts only while it is overridden. Writing it in content overrides it.
template <class T>
struct VolumeParameter {
    T Value{};
    bool Overridden = false;

    static void Describe(Schema<VolumeParameter>& type) {
        type.Field("Value", &VolumeParameter::Value);
        type.Field("Overridden", &VolumeParameter::Overridden);
    }
    bool ReadContent(const DataNode& node, ContentReader& reader) {
        reader.Read(node, Value);
        return Overridden = true;
    }

    T Or(T neutral) const { return Overridden ? Value : neutral; }
};

/// What is done to the finished picture. The defaults leave it as it is.
struct PostProcessSettings {
    float BloomIntensity = 0;
    float BloomThreshold = 0.5f;
    float VignetteIntensity = 0;
    Vec2 VignetteCenter{0.5f};
    float Aberration = 0;
    float Distortion = 0;
    Vec2 DistortionCenter{0.5f};

    bool ChangesPicture() const {
        return BloomIntensity > 0 || VignetteIntensity > 0 || Aberration > 0 || Distortion != 0;
    }
};

/// One effect of a `VolumeProfile`. Centres are fractions of the window, from the bottom left.
class VolumeEffect : public Polymorphic {
public:
    bool Active = true;
    VolumeParameter<float> Intensity;

    static void Describe(Schema<VolumeEffect>& type);
    virtual void ApplyTo(PostProcessSettings& settings) const = 0;
};

/// Makes bright, coloured light glow.
class Bloom final : public VolumeEffect {
public:
    VolumeParameter<float> Threshold;

    static void Describe(Schema<Bloom>& type);
    void ApplyTo(PostProcessSettings& settings) const override;
};

/// Darkens the edges.
class Vignette final : public VolumeEffect {
public:
    VolumeParameter<Vec2> Center;

    static void Describe(Schema<Vignette>& type);
    void ApplyTo(PostProcessSettings& settings) const override;
};

/// Pulls red and blue apart towards the edges.
class ChromaticAberration final : public VolumeEffect {
public:
    void ApplyTo(PostProcessSettings& settings) const override;
};

/// Makes the picture bulge.
class LensDistortion final : public VolumeEffect {
public:
    VolumeParameter<Vec2> Center;

    static void Describe(Schema<LensDistortion>& type);
    void ApplyTo(PostProcessSettings& settings) const override;
};

/// A set of post-processing effects.
class VolumeProfile final : public Asset {
public:
    std::vector<Inline<VolumeEffect>> Effects;

    static void Describe(Schema<VolumeProfile>& type);

    /// Empty when the profile has no effect of that kind.
    template <class T>
    Inline<T> Find() const {
        for (const Inline<VolumeEffect>& effect : Effects)
            if (Inline<T> match = std::dynamic_pointer_cast<T>(effect)) return match;
        return {};
    }
};

/// Applies a profile to the whole picture for as long as it is active.
class PostProcessVolume final : public Component {
public:
    Ref<VolumeProfile> Profile;

    static void Describe(Schema<PostProcessVolume>& type);
    /// Of all active volumes; a later one overrides an earlier one.
    static PostProcessSettings CurrentSettings();

private:
    void OnActivated() override;
    void OnDeactivated() override;
};
