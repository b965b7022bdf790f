#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class ParticleSystem;

/// Celebrates a payment: coins burst out, and the money text pulses once for each.
class CoinsScreenEffect final : public Component {
public:
    static void Describe(Schema<CoinsScreenEffect>& type);

    /// How often the first three systems burst. Any further ones follow the largest count.
    void SetParticleSystems(int cycles1, int cycles2, int cycles3);
    void StartSequence();

    int PulseCount() const { return pulseCount; }

private:
    void OnStarted() override;
    void OnDeactivated() override;
    void Tick() override;

    void NextPulse();
    void PosePulse(float time);
    void Pose(Vec3 scale, Color color);
    void EndSequence();

    Ref<RectTransform> targetRect;
    Vec3 targetScale{1.5f, 1.5f, 1};
    Vec3 midScale{1.25f, 1.25f, 1};
    int pulseCount = 5;
    std::vector<Ref<ParticleSystem>> particles;
    float sequenceDelay = 0.55f;
    Ref<Label> text;
    Color targetColor = Color::White();
    Color midColor{0.5f, 0.5f, 0.5f, 1};
    float pulseDuration = 0.25f;

    int currentPulse = 0;
    double pulseStartTime = 0;
    Vec3 startScale{1};
    bool sequenceActive = false;
    float currentDelay = 0;
    Color originalColor;
};
