#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

/// The sounds that are playing. It keeps each one's gain in step with its mixer group.
class AudioPlayer {
public:
    struct Settings {
        /// Empty for the clip's own.
        Ref<AudioMixerGroup> Group;
        float Volume = 1;
        float Pitch = 1;
        bool Loop = false;
    };

    /// Gives 0 when there is no device.
    AudioDevice::Voice Play(const AudioClip& clip, Settings settings);
    void Adjust(AudioDevice::Voice voice, float volume, float pitch);
    void Stop(AudioDevice::Voice voice);
    /// Takes up the mixer's present levels.
    void Refresh();

private:
    std::map<AudioDevice::Voice, Settings> voices;
    AudioDevice::Voice lastVoice = 0;
};
