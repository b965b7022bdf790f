#pragma once

#include "engine/scene/Component.h"

class Label;

/// Tosses a damage number up and lets it fall and shrink. At the end it destroys its parent, the spawned instance.
class FakePhysicsDamage final : public Component {
public:
    static void Describe(Schema<FakePhysicsDamage>& type);

private:
    void OnStarted() override;
    void Tick() override;

    Ref<Label> tmpText;
    float minAngle = 45;
    float maxAngle = 135;
    float initialSpeed = 5;
    float gravity = -9.8f;
    float colorLerpDuration = 2;
    Vec3 targetScale{0.2f};
    Color startColor = Color::Red();
    Color endColor = Color::White();

    Vec2 velocity{0};
    Vec3 initialScale{1};
    float timeElapsed = 0;
    bool hasFaded = false;
};
