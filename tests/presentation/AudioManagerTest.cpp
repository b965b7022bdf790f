/*
 * Checks how AudioManager turns a level between 0 and 1 into decibels on a mixer and keeps it in
 * the preferences. The fixture loads a small scene with one channel that the mixer exposes and one
 * that it does not. Launch can be called again after Restart, to see what a new session picks up
 * from the stored level.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"

namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        TypeRegistry::Instance().Add<AudioManager>();
        Launch();
    }

    void Launch() {
        LoadSceneYaml(R"(
Master: !AudioMixerGroup {Parameter: Volume_Master, Decibels: -3}
Mixer: !AudioMixer {Groups: [Master]}
Scene: !Template
  AudioManager:
    Mixer: Mixer
    VolumeMixers: [{}, {MixerKey: Unexposed, PrefsKey: Other}]
)");
        audio = AudioManager::Instance();
    }

    float Decibels() const { return *audio->Mixer->GetParameter("Volume_Master"); }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, LevelsAreClampedStoredAndAppliedAtTheNextLaunch) {
    // The scene sets the group to -3, so 0 shows that the manager has applied the full level over
    // it.
    EXPECT_EQ(Decibels(), 0);
    EXPECT_EQ(Preferences::GetFloat("MasterVolume"), 1);
    // Decibels are 20 * log10(level): 0.5 gives -6.0206, and 0 is raised to 0.00001, which gives
    // -100. The case of 0.5 must stay last, as the relaunch below expects its level.
    for (const auto [asked, stored, decibels] :
         {std::array{0.0f, 0.00001f, -100.0f}, {1.5f, 1, 0}, {0.5f, 0.5f, -6.0206f}}) {
        audio->SetMixerVolume("Volume_Master", asked);
        EXPECT_NEAR(Decibels(), decibels, 1e-3);
        EXPECT_FLOAT_EQ(Preferences::GetFloat("MasterVolume"), stored);
        // The tolerance scales with the level, as a fixed one would accept 0 in place of 0.00001.
        EXPECT_NEAR(audio->GetMixerVolumeNormalized(0), stored, stored * 1e-4);
    }
    Restart();
    Launch();
    EXPECT_NEAR(Decibels(), -6.0206, 1e-3);
}

TEST_F(AudioManagerTest, UnknownChannelsWarnAndChangeNothing) {
    audio->SetMixerVolume(2, 0.5f);
    audio->SetMixerVolume("volume_master", 0.5f);
    EXPECT_EQ(Decibels(), 0);
    EXPECT_EQ(audio->GetMixerVolumeNormalized(-1), 0);
    EXPECT_EQ(audio->GetMixerVolumeNormalized("Nowhere"), 0);
    // One warning for each of the four calls above: two indices outside the list, a name in the
    // wrong case and an unknown name.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "mixer with"), 4);

    audio->SetMixerVolume(1, 0.5f);
    EXPECT_EQ(audio->GetMixerVolumeNormalized("Unexposed"), 1);
}

} // namespace
