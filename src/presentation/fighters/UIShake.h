#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"

class UiShakeSettings;

/// How long, how far and how fast something shakes.
struct ShakeShape {
    float duration = 0.3f;
    /// In interface units.
    float strength = 10;
    float frequency = 25;
    Curve falloff = Curve::EaseInOut(0, 1, 1, 0);

protected:
    template <class T>
    static void DescribeShape(Schema<T>& type) {
        type.Field("duration", &ShakeShape::duration);
        type.Field("strength", &ShakeShape::strength);
        type.Field("frequency", &ShakeShape::frequency);
        type.Field("falloff", &ShakeShape::falloff);
    }
};

/// A named way to shake.
class UiShakePreset final : public Asset, public ShakeShape {
public:
    static void Describe(Schema<UiShakePreset>& type) { DescribeShape(type); }
};

/// Shakes parts of the interface about the places they had on the first frame, in real time.
class UIShake final : public Component, public ShakeShape {
public:
    static void Describe(Schema<UIShake>& type);

    /// False when the player has turned shaking off.
    bool IsAllowed() const;
    void TriggerShake();
    void LoadPreset(Ref<UiShakePreset> preset);

private:
    void OnStarted() override;
    Routine ShakeRoutine();
    void Displace(Vec2 offset);

    std::vector<Ref<RectTransform>> targets;
    std::vector<Ref<UiShakePreset>> presets;
    int selectedPresetIndex = -1;
    Ref<UiShakeSettings> settingsShake;

    std::vector<std::pair<Ref<RectTransform>, Vec3>> originalPositions;
    float seedX = 0;
    float seedY = 0;
};
