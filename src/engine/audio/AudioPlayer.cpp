/*
 * Starts sounds on the device and remembers the settings of each voice, so that gains can be
 * worked out again when a volume or mixer level changes. Play records a voice, Adjust and Refresh
 * send new values, and Stop forgets it.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Services.h"

namespace {

// Only the volume is held between 0 and 1; a group above 0 decibels can still raise the result
// past 1.
float GainOf(const AudioPlayer::Settings& settings) {
    return Clamp01(settings.Volume) * (settings.Group ? settings.Group->Gain() : 1);
}

/// A pitch of 0 would hold a voice for ever.
float PitchOf(const AudioPlayer::Settings& settings) { return Clamp(settings.Pitch, 0.05f, 4.0f); }

} // namespace

AudioDevice::Voice AudioPlayer::Play(const AudioClip& clip, Settings settings) {
    AudioDevice* device = FindService<AudioDevice>();
    if (!device) return 0;
    // Ended voices are cleared out only here, so until the next Play the map may still hold some.
    std::erase_if(voices, [&](const auto& entry) { return !device->IsPlaying(entry.first); });
    if (!settings.Group) settings.Group = clip.Group;
    // Counting up first makes the first voice 1, which leaves 0 to mean none.
    device->Start(++lastVoice, clip, GainOf(settings), PitchOf(settings), settings.Loop);
    voices[lastVoice] = std::move(settings);
    return lastVoice;
}

void AudioPlayer::Adjust(AudioDevice::Voice voice, float volume, float pitch) {
    const auto found = voices.find(voice);
    // Voice 0 and voices already forgotten end here, so callers need not check theirs.
    if (found == voices.end()) return;
    found->second.Volume = volume;
    found->second.Pitch = pitch;
    Refresh();
}

void AudioPlayer::Stop(AudioDevice::Voice voice) {
    AudioDevice* device = FindService<AudioDevice>();
    if (voices.erase(voice) > 0 && device) device->Stop(voice);
}

void AudioPlayer::Refresh() {
    if (AudioDevice* device = FindService<AudioDevice>())
        for (const auto& [voice, settings] : voices) device->Adjust(voice, GainOf(settings), PitchOf(settings));
}
