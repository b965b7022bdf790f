/*
 * Adds the audio component, AudioManager, to the given type registry.
 */
#include "presentation/audio/RegisterAudio.h"

#include "presentation/audio/AudioManager.h"

void RegisterAudio(TypeRegistry& types) { types.Add<AudioManager>(); }
