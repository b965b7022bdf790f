#pragma once

#include <cstdint>

class AudioClip;

/// Where sound comes out. The backend provides one as a service; without it everything is silent.
class AudioDevice {
public:
    /// One playing of a clip. Never reused, and never 0; a voice that has ended may still be named.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    virtual void Start(Voice voice, const AudioClip& clip, float gain, float pitch, bool loop) = 0;
    virtual void Adjust(Voice voice, float gain, float pitch) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Holds every sound where it is, while the game is out of sight, and lets them go on from there.
    virtual void SetPaused(bool paused) = 0;
};
