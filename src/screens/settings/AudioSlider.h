#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Slider;

/// Ties a slider to one volume channel, and remembers where the slider stood.
class AudioSlider final : public Component {
public:
    Ref<Label> ValueText;
    Ref<Slider> slider;
    /// The channel's place in the audio manager's list.
    int MixerIndex = 0;
    /// Made from `MixerIndex` when left out.
    std::string prefKey;

    static void Describe(Schema<AudioSlider>& type);

    void OnChangeSlider(float value);
    void ResetToDefault(float value = 1);
    void UpdateValueText(float value) const;

private:
    void OnCreated() override;
    void OnStarted() override;
};
