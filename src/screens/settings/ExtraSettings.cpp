/*
 * Loads the stored options on creation, falling back on the configured defaults, and applies them
 * to the camera noise, the shake asset, the bloom effect and the window. An Update method applies
 * one option and saves it at once, whether a widget, the start-up code or a reset calls it. The
 * speed takes another path: it goes into the slider, and what the slider then holds is stored.
 * ResetToDefaults follows the same paths with the default values and also passes the volume
 * defaults to the audio sliders.
 */
#include "screens/settings/ExtraSettings.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "screens/settings/AudioSlider.h"
#include "screens/settings/UiShakeSettings.h"
#include "utilities/UIUtils.h"

namespace {

void SaveInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

bool StoredSwitch(std::string_view key, bool fallback) {
    // The fallback takes the same 0 or 1 form as a stored switch. A stored number other than 0
    // reads as on.
    return ExtraSettings::intToBool(Preferences::GetInt(key, ExtraSettings::boolToInt(fallback)));
}

} // namespace

void ExtraSettings::Describe(Schema<ExtraSettings>& type) {
    type.Field("virtualCamera", &ExtraSettings::virtualCamera);
    type.Field("withCameraMovement", &ExtraSettings::withCameraMovement);
    type.Field("shakeSettings", &ExtraSettings::shakeSettings);
    type.Field("volumeProfile", &ExtraSettings::volumeProfile);
    type.Field("speedSlider", &ExtraSettings::speedSlider);
    type.Field("toggleCameraMovement", &ExtraSettings::toggleCameraMovement);
    type.Field("toggleCameraShake", &ExtraSettings::toggleCameraShake);
    type.Field("toggleBloom", &ExtraSettings::toggleBloom);
    type.Field("FullscreenDropdown", &ExtraSettings::FullscreenDropdown);
    type.Field("masterSound", &ExtraSettings::masterSound);
    type.Field("musicSound", &ExtraSettings::musicSound);
    type.Field("SFXSound", &ExtraSettings::SFXSound);
    type.Field("UISound", &ExtraSettings::UISound);
    type.Field("defaultMasterSound", &ExtraSettings::defaultMasterSound);
    type.Field("defaultMusicSound", &ExtraSettings::defaultMusicSound);
    type.Field("defaultSFXSound", &ExtraSettings::defaultSFXSound);
    type.Field("defaultUISound", &ExtraSettings::defaultUISound);
    type.Field("defaultSpeed", &ExtraSettings::defaultSpeed);
    type.Field("defaultCameraMovement", &ExtraSettings::defaultCameraMovement);
    type.Field("defaultCameraShake", &ExtraSettings::defaultCameraShake);
    type.Field("defaultBloom", &ExtraSettings::defaultBloom);
    type.Field("defaultFullscreenMode", &ExtraSettings::defaultFullscreenMode);
    type.Operation("UpdateCameraMovement", &ExtraSettings::UpdateCameraMovement);
    type.Operation("UpdateCameraShake", &ExtraSettings::UpdateCameraShake);
    type.Operation("UpdateBloom", &ExtraSettings::UpdateBloom);
    type.Operation("UpdateFullScreenMode", &ExtraSettings::UpdateFullScreenMode);
    type.Operation("ResetToDefaults", &ExtraSettings::ResetToDefaults);
}

void ExtraSettings::OnCreated() {
    // This has to come before ApplySwitches, because UpdateCameraMovement sets the profile on
    // perlin and skips the effect while perlin is empty.
    if (virtualCamera) perlin = virtualCamera->GetComponent<CameraNoise>();
    ApplySwitches(StoredSwitch(PREF_MOVEMENT, defaultCameraMovement), StoredSwitch(PREF_SHAKE, defaultCameraShake),
                  StoredSwitch(PREF_BLOOM, defaultBloom));

    // The dropdown needs its options before UpdateFullScreenMode selects one of them by index.
    FillWindowModes();
    UpdateFullScreenMode(Preferences::GetInt(PREF_FULLSCREEN_MODE, static_cast<int>(defaultFullscreenMode)));

    SetSpeed(Preferences::GetFloat(PREF_SLIDER_VALUE, static_cast<float>(defaultSpeed)));
    // The handler is added after the stored speed has been set, so it serves later changes only.
    // SetSpeed does its own saving.
    if (speedSlider) speedSlider->OnValueChanged.Add(this, [](float speed) { SaveFloat(PREF_SLIDER_VALUE, speed); });
}

void ExtraSettings::ResetToDefaults() {
    ApplySwitches(defaultCameraMovement, defaultCameraShake, defaultBloom);
    UpdateFullScreenMode(static_cast<int>(defaultFullscreenMode));
    SetSpeed(static_cast<float>(defaultSpeed));
    if (masterSound) masterSound->ResetToDefault(defaultMasterSound);
    if (musicSound) musicSound->ResetToDefault(defaultMusicSound);
    if (SFXSound) SFXSound->ResetToDefault(defaultSFXSound);
    if (UISound) UISound->ResetToDefault(defaultUISound);
}

// The effects are set directly because a toggle may be missing. The toggles then follow through
// SetIsOn, which notifies, so an Update method wired to one may run again with the same value and
// store the same result.
void ExtraSettings::ApplySwitches(bool movement, bool shake, bool bloom) {
    UpdateCameraMovement(movement);
    UpdateCameraShake(shake);
    UpdateBloom(bloom);
    if (toggleCameraMovement) toggleCameraMovement->SetIsOn(movement);
    if (toggleCameraShake) toggleCameraShake->SetIsOn(shake);
    if (toggleBloom) toggleBloom->SetIsOn(bloom);
}

// The speed reaches the game only through the slider, whose range keeps a stored 0 from freezing it.
void ExtraSettings::SetSpeed(float speed) {
    if (!speedSlider) return;
    speedSlider->SetValue(speed);
    // The value is read back because the slider may have limited it. With a range that starts at
    // 0.5, a speed of 0 is stored as 0.5.
    SaveFloat(PREF_SLIDER_VALUE, speedSlider->Value());
}

void ExtraSettings::FillWindowModes() {
    if (!FullscreenDropdown) return;
    std::vector<std::string> names;
    names.reserve(std::size(WindowModeNames));
    // The position of a name in the list becomes the number cast to WindowMode, so the names must
    // stay in the order of the enum's values.
    for (const std::string_view name : WindowModeNames) names.push_back(UIUtils::SplitCamelCase(name));
    FullscreenDropdown->SetOptions(std::move(names));
    FullscreenDropdown->OnValueChanged.Add(this, &ExtraSettings::UpdateFullScreenMode);
}

void ExtraSettings::UpdateCameraMovement(bool state) {
    // Switching the movement off takes the noise profile away and leaves the component and its
    // gains alone, so switching it on again only needs the profile back.
    if (perlin) perlin->Profile = state ? withCameraMovement : nullptr;
    SaveInt(PREF_MOVEMENT, boolToInt(state));
}

void ExtraSettings::UpdateCameraShake(bool state) {
    if (shakeSettings) shakeSettings->enableShakeEffect = state;
    SaveInt(PREF_SHAKE, boolToInt(state));
}

void ExtraSettings::UpdateBloom(bool state) {
    // A missing profile, or one without bloom, skips the effect, but the choice is still stored
    // below.
    if (const Inline<Bloom> bloom = volumeProfile ? volumeProfile->Find<Bloom>() : nullptr) bloom->Active = state;
    SaveInt(PREF_BLOOM, boolToInt(state));
}

void ExtraSettings::UpdateFullScreenMode(int mode) {
    // The number may come from the preferences, so it is checked before the cast. With three
    // names, 0 to 2 pass, while -1 and 3 turn into the default, which is then also what gets
    // stored.
    if (mode < 0 || mode >= std::ssize(WindowModeNames)) mode = static_cast<int>(defaultFullscreenMode);
    Platform::Current().SetWindowMode(static_cast<WindowMode>(mode));
    // The dropdown's change event calls this very method, so a notifying setter would enter it
    // again.
    if (FullscreenDropdown) FullscreenDropdown->SetValueWithoutNotify(mode);
    SaveInt(PREF_FULLSCREEN_MODE, mode);
}

void ExtraSettings::SaveFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Save();
}
