#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "utilities/Singleton.h"

/// Owns the volume levels: linear (0 to 1) for the sliders and the preference store, in decibels for the mixer.
class AudioManager final : public Singleton<AudioManager> {
public:
    /// One volume channel.
    struct PrefsMixerKeyPair {
        std::string MixerKey = "Volume_Master";
        std::string PrefsKey = "MasterVolume";

        static void Describe(Schema<PrefsMixerKeyPair>& type);
    };

    Ref<AudioMixer> Mixer;
    std::vector<PrefsMixerKeyPair> VolumeMixers;

    static void Describe(Schema<AudioManager>& type);

    void SetMixerVolume(int index, float value);
    void SetMixerVolume(std::string_view mixerKey, float value);
    float GetMixerVolumeNormalized(int index) const;
    float GetMixerVolumeNormalized(std::string_view mixerKey) const;

private:
    void OnCreated() override;
    bool HasChannel(int index) const { return index >= 0 && index < std::ssize(VolumeMixers); }
    std::optional<int> ChannelOf(std::string_view mixerKey) const;
};
