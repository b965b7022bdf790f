/*
 * Works the settings screen and checks that options act at once, survive a relaunch and can be
 * reset, that muting keeps the level, and that a bug report reaches the player. `Effects` gathers
 * the options in one line of text, read from the objects they act on and not from the widgets. A
 * single comparison thus also shows that changing one option left the others alone.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "presentation/audio/AudioManager.h"
#include "screens/settings/UiShakeSettings.h"
#include "support/game/GameTest.h"

namespace {

class SettingsTest : public GameTest {
protected:
    // Launching is left to the tests, because some must first store preferences or provide a
    // platform for the launch to find.
    void Open() {
        Launch();
        Tap("TitleScreen/Settings");
    }

    static float Volume(int channel) { return AudioManager::Instance()->GetMixerVolumeNormalized(channel); }

    /// Every option, as the game shows or plays it.
    static std::string Effects() {
        // Sway counts as on when the camera has a noise profile. Channel 1 is the music, and its
        // volume is rounded to two decimals.
        return Format("sway {0} shake {1} bloom {2} window {3} speed {4} music {5:0.##}",
                      static_cast<bool>(At<CameraNoise>("Camera")->Profile),
                      Resources::Load<UiShakeSettings>("ShakeSettings")->enableShakeEffect,
                      Resources::Load<VolumeProfile>("ScreenEffects")->Find<Bloom>()->Active,
                      Platform::Current().GetWindowMode(), Time::Scale(), Volume(1));
    }
};

TEST_F(SettingsTest, EveryOptionActsAtOnceHoldsAfterARelaunchAndCanBeReset) {
    Open();
    const std::string defaults = "sway True shake True bloom True window 0 speed 1 music 1";
    const std::string changed = "sway False shake False bloom False window 3 speed 2 music 0.25";
    EXPECT_EQ(Effects(), defaults);

    for (const char* toggle : {"Options/Sway", "Options/Shake", "Options/Bloom"}) Tap(toggle);
    At<Dropdown>("Options/WindowMode")->SetValue(3);
    At<Slider>("Speed/Slider")->SetValue(2);
    At<Slider>("MusicVolume/Slider")->SetValue(0.25f);
    EXPECT_EQ(Effects(), changed);
    EXPECT_EQ(At<Label>("Speed/Value")->Text(), "x2");
    // The gain goes down as the speed goes up: a speed of 2 gives 0.5.
    EXPECT_EQ(At<CameraNoise>("Camera")->FrequencyGain, 0.5f);

    Relaunch();
    EXPECT_EQ(Effects(), changed);
    Tap("TitleScreen/Settings");
    Tap("Options/Defaults");
    EXPECT_EQ(Effects(), defaults);
    // The second relaunch shows that the defaults were stored too, and not merely applied to the
    // running game.
    Relaunch();
    EXPECT_EQ(Effects(), defaults);
}

TEST_F(SettingsTest, StoredNonsenseIsClampedOrDefaulted) {
    // Each value is one the screen could not have stored. Speed 0 would stop the game's time and
    // is raised to 0.5, window mode 99 becomes 0, the text for bloom counts as on, and volume 40
    // ends at 1.
    Preferences::SetFloat("SliderValue", 0);
    Preferences::SetInt("FullscreenMode", 99);
    Preferences::SetString("Bloom", "yes");
    Preferences::SetFloat("Sound_1", 40);
    Launch();
    EXPECT_EQ(Effects(), "sway True shake True bloom True window 0 speed 0.5 music 1");
}

TEST_F(SettingsTest, UnmutingRestoresTheLevelAndASilentMasterMutesAll) {
    Open();
    At<Slider>("MusicVolume/Slider")->SetValue(0.6f);
    Tap("MusicVolume/Mute");
    EXPECT_LT(Volume(1), 0.001f);
    EXPECT_TRUE(Scene::FindByPath("MusicVolume/Muted")->ActiveSelf());
    // The second tap has to bring back 0.6, so the level must be kept somewhere while the channel
    // is silent.
    Tap("MusicVolume/Mute");
    EXPECT_NEAR(Volume(1), 0.6f, 1e-4);
    EXPECT_FALSE(Scene::FindByPath("MusicVolume/Muted")->ActiveSelf());

    // A master at zero has no level worth returning to, so lifting its mute gives full volume. The
    // music returns to its own 0.6, which the master's mute must not overwrite.
    At<Slider>("MasterVolume/Slider")->SetValue(0);
    Tap("MasterVolume/Mute");
    for (int channel = 0; channel < 4; ++channel) EXPECT_LT(Volume(channel), 0.001f) << channel;
    Tap("MasterVolume/Mute");
    EXPECT_NEAR(Volume(0), 1, 1e-4);
    EXPECT_NEAR(Volume(1), 0.6f, 1e-4);
}

TEST_F(SettingsTest, AResetEndsAMuteSoTheNextTapMutesAgain) {
    Open();
    Tap("MusicVolume/Mute");
    Tap("Options/Defaults");
    EXPECT_FALSE(Scene::FindByPath("MusicVolume/Muted")->ActiveSelf());
    // If the mute outlived the reset, this tap would lift it and the music would go on playing.
    Tap("MusicVolume/Mute");
    EXPECT_LT(Volume(1), 0.001f);
}

TEST_F(SettingsTest, ABugReportIsSharedOnceHoweverOftenItsButtonIsTapped) {
    // Notes what it is asked to share, and whether the file exists at that moment, then reports
    // success at once.
    struct Phone : Platform {
        std::vector<std::string> shared;
        void ShareFile(const std::filesystem::path& file, const std::string& subject, Outcome done) override {
            shared.push_back(subject + (exists(file) ? " with " : " without ") + file.extension().string());
            done(true);
        }
    };
    const auto phone = std::make_shared<Phone>();
    // Provided before the launch, so that the game finds this platform from the start.
    app->GetServices().Provide<Platform>(phone);
    Open();
    StepSeconds(1);

    // Both taps are queued before a single step, so the second arrives while the first report is
    // still being made.
    const Vec2 button = PointerDriver::CenterOf(Scene::FindByPath("ReportBug"));
    for (int tap = 0; tap < 2; ++tap)
        for (const auto what : {PointerInput::Kind::Press, PointerInput::Kind::Release})
            Input::Current().Queue({.What = what, .PointerId = 0, .Position = button});
    Step();
    // The report takes real time, which stepping the game does not advance. The button can be
    // tapped again only once it is done.
    ASSERT_TRUE(AwaitRealWork([] { return CanTap("ReportBug"); }));
    EXPECT_THAT(phone->shared, testing::ElementsAre("Bug Report with .zip"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "Bug report ready at: "), 1);
    EXPECT_FALSE(Scene::FindByPath("FilePlace")->ActiveSelf());
}

TEST_F(SettingsTest, WhereNothingCanShareOrOpenAFileThePlayerIsToldWhereItIs) {
    // A device with neither a share sheet nor a file browser.
    app->GetServices().Provide<Platform>(std::make_shared<Platform>());
    Open();
    StepSeconds(1);
    // The label's text is used below as a real path, so it must show the place in full and not
    // shortened.
    const auto place = [] { return At<Label>("FilePlace/Sheet/Place")->Text(); };

    Tap("ReportBug");
    ASSERT_TRUE(AwaitRealWork([] { return Scene::FindByPath("FilePlace")->ActiveInHierarchy(); }));
    EXPECT_TRUE(place().ends_with(".zip")) << place();
    EXPECT_TRUE(std::filesystem::exists(place()));
    Tap("FilePlace/Sheet/Close");
    EXPECT_FALSE(Scene::FindByPath("FilePlace")->ActiveInHierarchy());

    Tap("LogFolder");
    EXPECT_TRUE(Scene::FindByPath("FilePlace")->ActiveInHierarchy());
    EXPECT_EQ(std::filesystem::path(place()), app->Options().DataFolder);
    // One line for the report and one for the log folder.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Nothing could open "), 2);
}

} // namespace
