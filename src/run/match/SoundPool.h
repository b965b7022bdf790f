#pragma once

#include <vector>

#include "engine/core/Object.h"

class AudioClip;
class AudioSource;

/// Plays each sound on the next of a few sources, so that sounds in quick succession ring out side by side.
class SoundPool {
public:
    SoundPool() = default;
    explicit SoundPool(std::vector<Ref<AudioSource>> pooled) : sources(std::move(pooled)) {}

    void Play(const Ref<AudioClip>& clip, float pitch, float volume);

private:
    std::vector<Ref<AudioSource>> sources;
    std::size_t rollingAudioSourceIndex = 0;
};
