#pragma once

#include <string_view>

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"

class AudioSlider;
class CameraNoise;
class Dropdown;
class NoiseProfile;
class Slider;
class Toggle;
class UiShakeSettings;
class VolumeProfile;

/// Applies and stores every option but the volumes. It applies the stored ones when it is created, so it belongs on an
/// entity that is active from the start. Any widget or effect may be left out.
class ExtraSettings final : public Component {
public:
    static constexpr std::string_view PREF_MOVEMENT = "CameraMovement";
    static constexpr std::string_view PREF_SHAKE = "CameraShake";
    static constexpr std::string_view PREF_BLOOM = "Bloom";
    static constexpr std::string_view PREF_SLIDER_VALUE = "SliderValue";
    static constexpr std::string_view PREF_FULLSCREEN_MODE = "FullscreenMode";

    static void Describe(Schema<ExtraSettings>& type);

    void UpdateCameraMovement(bool state);
    void UpdateCameraShake(bool state);
    void UpdateBloom(bool state);
    /// A number that is no window mode counts as the default.
    void UpdateFullScreenMode(int mode);
    void ResetToDefaults();

    static void SaveFloat(std::string_view key, float value);
    static int boolToInt(bool value) { return value ? 1 : 0; }
    static bool intToBool(int value) { return value != 0; }

private:
    void OnCreated() override;
    void ApplySwitches(bool movement, bool shake, bool bloom);
    void SetSpeed(float speed);
    void FillWindowModes();

    Ref<Entity> virtualCamera;
    Ref<NoiseProfile> withCameraMovement;
    Ref<UiShakeSettings> shakeSettings;
    Ref<VolumeProfile> volumeProfile;
    Ref<CameraNoise> perlin;

    Ref<Slider> speedSlider;
    Ref<Toggle> toggleCameraMovement;
    Ref<Toggle> toggleCameraShake;
    Ref<Toggle> toggleBloom;
    Ref<Dropdown> FullscreenDropdown;
    Ref<AudioSlider> masterSound;
    Ref<AudioSlider> musicSound;
    Ref<AudioSlider> SFXSound;
    Ref<AudioSlider> UISound;

    float defaultMasterSound = 1;
    float defaultMusicSound = 1;
    float defaultSFXSound = 1;
    float defaultUISound = 1;
    int defaultSpeed = 1;
    bool defaultCameraMovement = true;
    bool defaultCameraShake = true;
    bool defaultBloom = true;
    WindowMode defaultFullscreenMode = WindowMode::Windowed;
};
