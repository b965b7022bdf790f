#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Plays sounds. A loop ends when the source is deactivated; other sounds ring out, even after it is destroyed.
class AudioSource final : public Component {
public:
    Ref<AudioClip> Clip;
    /// Empty for the group of each clip.
    Ref<AudioMixerGroup> Group;
    bool Loop = false;
    bool PlayOnActivate = false;

    static void Describe(Schema<AudioSource>& type);

    void SetClip(Ref<AudioClip> clip) { Clip = std::move(clip); }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    /// These two also reach the sound that `Play` started.
    void SetPitch(float value);
    void SetVolume(float value);

    /// Starts `Clip`, in place of what `Play` started before.
    void Play();
    /// Plays a clip over whatever else is playing.
    void PlayOneShot(const Ref<AudioClip>& clip);
    void Stop();

    /// How many sounds this source has started, whether or not there is a device to hear them on.
    int PlayCount() const { return playCount; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    std::uint64_t Start(const Ref<AudioClip>& clip, bool loop);

    float pitch = 1;
    float volume = 1;
    std::uint64_t voice = 0;
    int playCount = 0;
};
