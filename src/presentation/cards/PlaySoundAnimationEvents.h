#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

/// Lets the events of an authored animation play sounds.
class PlaySoundAnimationEvents final : public Component {
public:
    /// By default, the one on this entity.
    Ref<class AudioSource> AudioSource;

    static void Describe(Schema<PlaySoundAnimationEvents>& type);

    void PlaySound(const Ref<AudioClip>& clip);

private:
    void OnCreated() override;
};
