#pragma once

#include "engine/graphics/PostProcessVolume.h"

class Camera;
class CameraNoise;

/// Makes a blow felt: the picture bulges, darkens and fringes towards whoever is hit, and the camera trembles.
class ScreenEffectsManager final : public Component {
public:
    /// Asks for a pulse on the next frame.
    bool doEffect = false;
    bool playerAttacked = false;

    static void Describe(Schema<ScreenEffectsManager>& type);

    /// Ignored while a pulse is running.
    void TriggerAttackDistortion(bool byPlayer);
    void Shake();

private:
    void OnStarted() override;
    void OnRemoved() override;
    void Tick() override;

    template <class Effect>
    Inline<Effect> Fetch(std::string_view missingText);
    void SetPulseActive(bool active);
    void AdvancePulse();
    Vec2 NoiseGains() const;
    void SetNoiseGains(Vec2 gains);
    void EndShake();

    Ref<PostProcessVolume> globalVolume;
    float distortionIntensity = 0.3f;
    float vignetteIntensity = 0.4f;
    float aberrationIntensity = 0.25f;
    /// Of the way out, and again of the way back.
    float duration = 0.5f;
    // x is the centre for the player's attack, and y for the enemy's.
    Vec2 distortionXCenter{0.5f};
    Vec2 vignetteXCenter{0.5f};
    Ref<Camera> virtualCamera;
    float amplitude = 2;
    float frequency = 2;

    Inline<LensDistortion> lensDistortion;
    Inline<Vignette> vignette;
    Inline<ChromaticAberration> chromaticAberration;
    Ref<CameraNoise> noise;
    Vec2 gainsBeforeShake{0};
    float timer = 0;
    float shakeTimer = 0;
    bool isActive = false;
    bool goingOutward = true;
};
