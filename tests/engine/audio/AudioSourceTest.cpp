/*
 * Plays a generated tone through the engine's audio sources into a loopback device and measures
 * the samples that come out. The fixture provides the device, loads a scene with one looping
 * speaker and writes the sound file that its clip uses. Tests then change something and call
 * Listen, which renders audio on demand, so sound time passes by rendered samples and not by the
 * clock. The last two tests swap in a device that opens later or not at all.
 */
#include "engine/audio/AudioSource.h"

#include <fstream>
#include <thread>

#include "backend/OpenALDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/WaveHeader.h"
#include "support/engine/EngineTest.h"

namespace {

constexpr int Rate = OpenALDevice::LoopbackRate;

/// Plays half a second of a 440 Hz tone into OpenAL's loopback device.
class AudioSourceTest : public EngineTest {
protected:
    // What was measured in a tenth of a second: the highest positive sample, and the frequency.
    struct Heard {
        float peak = 0;
        int hertz = 0;
    };

    AudioSourceTest() {
        app->GetServices().Provide<AudioDevice>(device);
        LoadSceneYaml(R"(
Master: !AudioMixerGroup {Parameter: All}
Effects: !AudioMixerGroup {Parameter: Some, Parent: Master}
Mixer: !AudioMixer {Groups: [Master, Effects]}
Tone: !AudioClip {Group: Effects}
Scene: !Template
  Children:
    Speaker: {AudioSource: {Clip: Tone, Loop: true}}
)");
        WriteTone();
        source = At<AudioSource>("Speaker");
    }

    // Half a second at 440 Hz is 220 whole cycles, so the loop joins up without a jump. The
    // amplitude of 8000 out of 32767 gives a peak of about 0.24 at full volume, well over the 0.1
    // that the tests take as audible.
    void WriteTone() {
        std::vector<std::int16_t> samples(Rate / 2);
        for (int i = 0; i < Rate / 2; ++i) samples[i] = ToInt<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / Rate));
        const WaveHeader header = WaveHeader::For(1, Rate, samples.size() * 2);
        std::filesystem::create_directories(folder.Path() / "sounds");
        std::ofstream(folder.Path() / "sounds/Tone.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(&header), sizeof header)
            .write(reinterpret_cast<const char*>(samples.data()), header.DataBytes);
        Resources::AddFolder(folder.Path());
    }

    /// Lets a change settle for a tenth of a second, and listens for another.
    Heard Listen() {
        device->Render(Rate / 10);
        Heard heard;
        float previous = 0;
        for (const float sample : device->Render(Rate / 10)) {
            heard.peak = std::max(heard.peak, sample);
            // Each rise through zero is one cycle, and a cycle in a tenth of a second stands for
            // 10 Hz: 44 of them make 440. This is also why the tests allow an error of 10.
            if (std::exchange(previous, sample) < 0 && sample >= 0) heard.hertz += 10;
        }
        return heard;
    }

    std::shared_ptr<OpenALDevice> device = OpenALDevice::OpenLoopback();
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PitchVolumeAndMixerLevelsReachTheSamples) {
    source->Play();
    const Heard plain = Listen();
    EXPECT_GT(plain.peak, 0.1f);
    EXPECT_NEAR(plain.hertz, 440, 10);

    source->SetPitch(1.5f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Listen().hertz, 660, 10);
    const Ref<AudioMixer> mixer = Resources::Load<AudioMixer>("Mixer");
    mixer->SetParameter("All", -6);
    mixer->SetParameter("Some", -14);
    // Effects feeds into Master, so the levels add up to -20 dB, a factor of 0.1. With the volume
    // at 0.5 that leaves 0.05 of the plain peak.
    EXPECT_NEAR(Listen().peak / plain.peak, 0.05, 0.002);
}

TEST_F(AudioSourceTest, ALoopOutlastsAFloodOfSoundsAndEndsWithItsSource) {
    source->Play();
    for (int i = 0; i < 100; ++i) source->PlayOneShot(source->Clip);
    // Two seconds are far more than the half second of the one-shots, so what is still heard must
    // be the loop.
    device->Render(2 * Rate);
    EXPECT_GT(Listen().peak, 0.1f);

    source->PlayOneShot(source->Clip);
    Destroy(source->GetEntity());
    Step();
    // The loop has ended with its entity, but the one-shot has not: this hears its first 0.2 s.
    // The second rendered next outlasts it, and silence then shows that the loop is gone too.
    EXPECT_GT(Listen().peak, 0.1f);
    device->Render(Rate);
    EXPECT_LT(Listen().peak, 0.001f);
}

TEST_F(AudioSourceTest, PausedSoundsFallSilentAndGoOnFromWhereTheyWere) {
    source->PlayOneShot(source->Clip);
    device->Render(Rate / 10);
    device->SetPaused(true);
    // Pausing twice is deliberate: a single SetPaused(false) below must still be enough to resume.
    device->SetPaused(true);
    EXPECT_LT(Listen().peak, 0.001f);
    device->Render(2 * Rate);

    device->SetPaused(false);
    // Of the half second of the tone, 0.1 s had been heard before the pause.
    EXPECT_GT(Listen().peak, 0.1f);
    EXPECT_GT(Listen().peak, 0.1f);
    EXPECT_LT(Listen().peak, 0.001f);
}

TEST_F(AudioSourceTest, ADamagedFileIsSilentAfterOneError) {
    // Cuts the file far short of the length its header declares. Two attempts to play it must log
    // one error between them.
    std::filesystem::resize_file(folder.Path() / "sounds/Tone.wav", 100);
    source->Play();
    source->Play();
    EXPECT_LT(Listen().peak, 0.001f);
    EXPECT_EQ(TakeLog(LogLevel::Error, "Tone.wav"), 1);
}

TEST_F(AudioSourceTest, ASoundAskedForWhileTheDeviceStillOpensIsHeardOnceItIs) {
    std::promise<std::shared_ptr<AudioDevice>> opened;
    app->GetServices().Provide<AudioDevice>(std::make_shared<DeferredAudioDevice>(opened.get_future()));
    // Declared after the promise, so it is joined before the promise it refers to is destroyed.
    const std::jthread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        opened.set_value(device);
    });
    source->Play();
    EXPECT_GT(Listen().peak, 0.1f);
}

TEST_F(AudioSourceTest, ADeviceThatFailsToOpenLeavesTheGameSilentAfterOneError) {
    std::promise<std::shared_ptr<AudioDevice>> opened;
    // The future already holds the exception when the device receives it, so both sounds are asked
    // of a device that has failed.
    opened.set_exception(std::make_exception_ptr(std::runtime_error("no such card")));
    app->GetServices().Provide<AudioDevice>(std::make_shared<DeferredAudioDevice>(opened.get_future()));
    source->Play();
    source->PlayOneShot(source->Clip);
    EXPECT_EQ(TakeLog(LogLevel::Error, "no such card"), 1);
}

} // namespace
