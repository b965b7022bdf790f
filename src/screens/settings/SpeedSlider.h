#pragma once

#include <string>

#include "engine/scene/Component.h"

class CameraNoise;
class Label;

/// Sets the game's speed, and keeps the camera's sway from speeding up with it.
class SpeedSlider final : public Component {
public:
    std::string format = "x{0}";
    Ref<Label> text;
    Ref<Entity> virtualCamera;

    static void Describe(Schema<SpeedSlider>& type);

    void SetSpeed(float speed);

private:
    void OnCreated() override;

    Ref<CameraNoise> perlin;
    // The gains of the sway at normal speed.
    float currentAmplitude = 1;
    float currentfrequency = 1;
};
