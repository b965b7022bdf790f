/*
 * Hands each sound to the next source in a ring, so a source is reused only after all the others.
 */
#include "run/match/SoundPool.h"

#include "engine/audio/AudioSource.h"

void SoundPool::Play(const Ref<AudioClip>& clip, float pitch, float volume) {
    if (!clip || sources.empty()) return;
    AudioSource& source = *sources[rollingAudioSourceIndex];
    // With three sources the index runs 0, 1, 2, 0. A call without a clip does not use up a turn.
    rollingAudioSourceIndex = (rollingAudioSourceIndex + 1) % sources.size();
    source.SetPitch(pitch);
    source.SetVolume(volume);
    source.SetClip(clip);
    source.Play();
}
