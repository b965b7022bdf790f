#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

/// Sound through OpenAL. There is one at a time.
class OpenALDevice final : public AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    /// The system's output; null, after one warning, when there is none.
    static std::shared_ptr<OpenALDevice> Open();
    /// A device that plays into `Render` instead.
    static std::shared_ptr<OpenALDevice> OpenLoopback();

    ~OpenALDevice() override;

    void Start(Voice voice, const AudioClip& clip, float gain, float pitch, bool loop) override;
    void Adjust(Voice voice, float gain, float pitch) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetPaused(bool paused) override;

    /// Mixes the next frames of a loopback device, in mono.
    std::vector<float> Render(int frames);

private:
    struct State;

    explicit OpenALDevice(std::unique_ptr<State> opened);
    static std::shared_ptr<OpenALDevice> From(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};
