#pragma once

#include <future>
#include <memory>

#include "engine/audio/AudioDevice.h"

/// Stands for a sound device that is opened on another thread, since that can take a while and the title needs no
/// sound to show. The first call waits until the device is open and then goes to it, so that nothing asked for in the
/// meantime is lost. An opening that gives no device, as on a machine without sound, leaves the game silent.
class DeferredAudioDevice final : public AudioDevice {
public:
    explicit DeferredAudioDevice(std::future<std::shared_ptr<AudioDevice>> opening);

    void Start(Voice voice, const AudioClip& clip, float gain, float pitch, bool loop) override;
    void Adjust(Voice voice, float gain, float pitch) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool paused) override;

private:
    /// Null when there is none.
    AudioDevice* Device() const;

    mutable std::future<std::shared_ptr<AudioDevice>> opening;
    mutable std::shared_ptr<AudioDevice> device;
};
