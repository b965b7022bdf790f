#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

/// How a camera drifts: layers of smooth noise that are added together.
class NoiseProfile final : public Asset {
public:
    struct Layer {
        /// Sideways and upwards in world units, and the roll in degrees.
        Vec3 Amplitude{0};
        float Frequency = 1;

        static void Describe(Schema<Layer>& type);
    };

    std::vector<Layer> Layers;

    static void Describe(Schema<NoiseProfile>& type);
    Vec3 Evaluate(float time) const;
};

/// The noise channel of the camera on the same entity. It runs in scaled time.
class CameraNoise final : public Component {
public:
    /// None holds the camera still.
    Ref<NoiseProfile> Profile;
    float AmplitudeGain = 1;
    float FrequencyGain = 1;

    static void Describe(Schema<CameraNoise>& type);
    Vec3 Displacement() const;

private:
    void Tick() override;

    double phase = 0;
};

/// Looks at the world's origin, and sees the plane z = 0 as `Screen` lays it out. Noise and impulses move only the
/// picture of `DrawSpace::World`, so they never come between a finger and what it touches.
class Camera final : public Component {
public:
    Color Background = Color::Black();

    static void Describe(Schema<Camera>& type);
    /// The camera that was activated last if it still is active, and otherwise the first in the scene.
    static Ref<Camera> Main();

    /// The point of the plane z = 0 under a pixel.
    Vec3 ScreenToWorldPoint(Vec2 pixel) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

    /// Starts a shake that dies away over `duration` scaled seconds.
    void AddImpulse(Vec2 amplitude, float frequency, float duration);
    /// How far noise and impulses have moved it: sideways, upwards, and the roll in degrees.
    Vec3 Displacement() const;

private:
    struct Impulse {
        Vec2 amplitude{0};
        float frequency = 0;
        float duration = 0;
        double start = 0;
    };

    void OnActivated() override;

    std::vector<Impulse> impulses;
};

/// Shakes the main camera on request.
class ImpulseSource final : public Component {
public:
    /// In world units, for a force of 1.
    Vec2 Amplitude{0.16f, 0.11f};
    float Frequency = 13;
    float Duration = 0.35f;

    static void Describe(Schema<ImpulseSource>& type);
    void GenerateImpulse(float force);
};
