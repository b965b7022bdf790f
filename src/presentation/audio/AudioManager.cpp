/*
 * Keeps each channel's volume in step between the mixer, which takes decibels, and the
 * preferences, which hold a linear level. Creation loads the stored levels and sends them through
 * SetMixerVolume, as later changes are. The overloads that take a mixer key look up its index and
 * pass it on.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/storage/Preferences.h"

namespace {

/// -100 dB. Silence has no logarithm.
constexpr float QuietestLevel = 0.00001f;

} // namespace

void AudioManager::PrefsMixerKeyPair::Describe(Schema<PrefsMixerKeyPair>& type) {
    type.Field("MixerKey", &PrefsMixerKeyPair::MixerKey);
    type.Field("PrefsKey", &PrefsMixerKeyPair::PrefsKey);
}

void AudioManager::Describe(Schema<AudioManager>& type) {
    type.Field("Mixer", &AudioManager::Mixer);
    type.Field("VolumeMixers", &AudioManager::VolumeMixers);
}

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    if (!Mixer) return Log::Error("Music Manager.Mixer is null");
    // A channel without a stored level starts at full volume. Going through SetMixerVolume also
    // writes the clamped level back to the preferences.
    for (int index = 0; HasChannel(index); ++index)
        SetMixerVolume(index, Preferences::GetFloat(VolumeMixers[index].PrefsKey, 1));
}

void AudioManager::SetMixerVolume(int index, float value) {
    if (!HasChannel(index)) return Log::Warning("Can't set mixer with index (Out of Bounds){0}", index);
    // Zero has no logarithm, so it is raised to the quietest level, which gives -100 dB; 0.5 gives
    // about -6 dB and 1 gives 0 dB. A value that is not a number counts as full volume.
    const float level = std::isnan(value) ? 1 : Clamp(value, QuietestLevel, 1.0f);
    Mixer->SetParameter(VolumeMixers[index].MixerKey, 20 * std::log10(level));
    Preferences::SetFloat(VolumeMixers[index].PrefsKey, level);
    Preferences::Save();
}

void AudioManager::SetMixerVolume(std::string_view mixerKey, float value) {
    if (const auto index = ChannelOf(mixerKey)) SetMixerVolume(*index, value);
    else Log::Warning("Can't set mixer with key (Not Found): {0}", mixerKey);
}

float AudioManager::GetMixerVolumeNormalized(int index) const {
    if (!HasChannel(index)) {
        Log::Warning("Can't get mixer with index (Out of Bounds){0}", index);
        return 0;
    }
    // The inverse of the setter: -20 dB reads as 0.1. A parameter that the mixer does not have
    // counts as 0 dB, hence 1.
    return std::pow(10.0f, Mixer->GetParameter(VolumeMixers[index].MixerKey).value_or(0) / 20);
}

float AudioManager::GetMixerVolumeNormalized(std::string_view mixerKey) const {
    if (const auto index = ChannelOf(mixerKey)) return GetMixerVolumeNormalized(*index);
    Log::Warning("Can't get mixer with key (Not Found): {0}", mixerKey);
    return 0;
}

// With duplicate keys the first channel is found.
std::optional<int> AudioManager::ChannelOf(std::string_view mixerKey) const {
    for (int index = 0; HasChannel(index); ++index)
        if (VolumeMixers[index].MixerKey == mixerKey) return index;
    return std::nullopt;
}
