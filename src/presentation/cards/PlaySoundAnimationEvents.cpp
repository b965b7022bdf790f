/*
 * Settles on one audio source when the entity is created, then plays through it the clip that each
 * PlaySound call hands over. Without a source the error is logged once, and later calls do
 * nothing.
 */
#include "presentation/cards/PlaySoundAnimationEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

void PlaySoundAnimationEvents::Describe(Schema<PlaySoundAnimationEvents>& type) {
    type.Field("AudioSource", &PlaySoundAnimationEvents::AudioSource);
    type.Operation("PlaySound", &PlaySoundAnimationEvents::PlaySound);
}

void PlaySoundAnimationEvents::OnCreated() {
    // The member hides the type of the same name, so `class` is needed to name the type.
    if (!AudioSource) AudioSource = GetComponent<class AudioSource>();
    if (!AudioSource) Log::Error("AudioSource is not assigned and no AudioSource component found on the Entity.");
}

void PlaySoundAnimationEvents::PlaySound(const Ref<AudioClip>& clip) {
    if (!AudioSource) return;
    AudioSource->SetClip(clip);
    AudioSource->Play();
}
