#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CheckingSlidersGroup;
class Slider;
class Toggle;

/// A mute toggle: it pulls its sliders down, and puts them back where they were. The volumes follow the sliders.
class ToggleToSlider final : public Component {
public:
    std::vector<Ref<Slider>> sliders;
    /// Where a muted slider stands.
    float finalValue = 0;
    /// Where a slider goes that stood there already. The slider keeps it within its range.
    float restoreValueIfMuted = 100;
    bool isMaster = false;
    Ref<CheckingSlidersGroup> checkingSlidersGroup;
    bool onMute = false;

    static void Describe(Schema<ToggleToSlider>& type);

    /// Mutes, or unmutes.
    void UpdateValues();
    /// Mutes every mute toggle of the scene.
    void ApplyGlobalMute();
    void ForceAllToZero();

private:
    void OnCreated() override;
    void Mute();
    void Unmute();
    void RememberValues();
    bool IsAtFinalValue(const Ref<Slider>& slider) const;
    bool IsSomeSilent() const;

    Ref<Toggle> toggle;
    std::vector<float> currents;
};
