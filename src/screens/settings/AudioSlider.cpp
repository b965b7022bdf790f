/*
 * Restores a stored volume at the start and passes later changes to the label, the preferences and
 * the mixer. OnCreated settles the key before OnStarted reads it, and the first value, slider
 * moves and resets all go through OnChangeSlider.
 */
#include "screens/settings/AudioSlider.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/audio/AudioManager.h"
#include "utilities/UIUtils.h"

void AudioSlider::Describe(Schema<AudioSlider>& type) {
    type.Field("ValueText", &AudioSlider::ValueText);
    type.Field("slider", &AudioSlider::slider);
    type.Field("MixerIndex", &AudioSlider::MixerIndex);
    type.Field("prefKey", &AudioSlider::prefKey);
    type.Operation("ResetToDefault", &AudioSlider::ResetToDefault);
}

void AudioSlider::OnCreated() {
    // A MixerIndex of 2 gives Sound_2.
    if (prefKey.empty()) prefKey = Format("Sound_{0}", MixerIndex);
}

void AudioSlider::OnStarted() {
    // With nothing stored, the mixer's present volume is the starting value.
    float value = Preferences::GetFloat(prefKey, AudioManager::Instance()->GetMixerVolumeNormalized(MixerIndex));
    if (slider) {
        slider->SetValueWithoutNotify(value);
        slider->OnValueChanged.Add(this, &AudioSlider::OnChangeSlider);
        // Read back because a slider may fit the value to its own range.
        value = slider->Value();
    }
    OnChangeSlider(value);
}

void AudioSlider::OnChangeSlider(float value) {
    UpdateValueText(value);
    // Before the mixer's key, so that one write to the disk carries both.
    Preferences::SetFloat(prefKey, value);
    AudioManager::Instance()->SetMixerVolume(MixerIndex, value);
    Preferences::Save();
}

void AudioSlider::ResetToDefault(float value) {
    if (!slider) return;
    // Set silently, so that the change is applied once, by the call below.
    slider->SetValueWithoutNotify(value);
    OnChangeSlider(value);
}

void AudioSlider::UpdateValueText(float value) const { UIUtils::TrySetText(ValueText, FormatValue(value, "N4")); }
