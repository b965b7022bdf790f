/*
 * Passes sound calls on to a device that arrives through a future. Each public call asks Device()
 * for it, which takes the result out of the future on first use and keeps it for later; without a
 * device the calls do nothing and IsPlaying says false.
 */
#include "engine/audio/DeferredAudioDevice.h"

#include "engine/core/Log.h"

DeferredAudioDevice::DeferredAudioDevice(std::future<std::shared_ptr<AudioDevice>> opening)
    : opening(std::move(opening)) {}

AudioDevice* DeferredAudioDevice::Device() const {
    // get() leaves the future invalid even when it throws, so the wait and the error message come
    // once.
    if (opening.valid()) {
        try {
            device = opening.get();
        } catch (const std::exception& error) {
            Log::Error("The sound device did not open, and the game will be silent: {0}", error.what());
        }
    }
    return device.get();
}

void DeferredAudioDevice::Start(Voice voice, const AudioClip& clip, float gain, float pitch, bool loop) {
    if (AudioDevice* opened = Device()) opened->Start(voice, clip, gain, pitch, loop);
}

void DeferredAudioDevice::Adjust(Voice voice, float gain, float pitch) {
    if (AudioDevice* opened = Device()) opened->Adjust(voice, gain, pitch);
}

void DeferredAudioDevice::Stop(Voice voice) {
    if (AudioDevice* opened = Device()) opened->Stop(voice);
}

bool DeferredAudioDevice::IsPlaying(Voice voice) const {
    const AudioDevice* opened = Device();
    return opened && opened->IsPlaying(voice);
}

void DeferredAudioDevice::SetPaused(bool paused) {
    if (AudioDevice* opened = Device()) opened->SetPaused(paused);
}
