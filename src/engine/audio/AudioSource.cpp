/*
 * Plays clips for a scene component through the shared player. Only the voice that Play started is
 * kept, so Stop and the setters reach that one and not the one-shots. Activation can start the
 * clip, and deactivation ends it if it loops.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Services.h"

void AudioSource::Describe(Schema<AudioSource>& type) {
    type.Field("Clip", &AudioSource::Clip);
    type.Field("Group", &AudioSource::Group);
    type.Field("Volume", &AudioSource::volume);
    type.Field("Pitch", &AudioSource::pitch);
    type.Field("Loop", &AudioSource::Loop);
    type.Field("PlayOnActivate", &AudioSource::PlayOnActivate);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    // The value is also stored for later sounds; with nothing started the voice is 0, which the
    // player ignores.
    Service<AudioPlayer>().Adjust(voice, volume, pitch);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Service<AudioPlayer>().Adjust(voice, volume, pitch);
}

void AudioSource::Play() {
    // Must come first: the next line overwrites the voice, and a loop still running under the old
    // one could no longer be stopped.
    Stop();
    voice = Start(Clip, Loop);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip) { Start(clip, false); }

void AudioSource::Stop() {
    // Resets the voice to 0 as it is handed over, so a second Stop does nothing.
    if (AudioPlayer* player = FindService<AudioPlayer>()) player->Stop(std::exchange(voice, 0));
}

std::uint64_t AudioSource::Start(const Ref<AudioClip>& clip, bool loop) {
    // Nothing would ever end a loop that an inactive source started.
    if (!clip || (loop && !IsActiveAndEnabled())) return 0;
    // Counted before the player is asked, so a missing device does not change the count.
    ++playCount;
    return Service<AudioPlayer>().Play(*clip, {Group, volume, pitch, loop});
}

void AudioSource::OnActivated() {
    if (PlayOnActivate) Play();
}

void AudioSource::OnDeactivated() {
    if (Loop) Stop();
}
