/*
 * Checks the samples of the shipped sounds, loaded without the rest of the game: effects and music
 * for level and mixer group, effects for silent ends, and the music for a smooth loop.
 */
#include "engine/audio/AudioClip.h"
#include "support/engine/EngineTest.h"

namespace {

class SoundsTest : public EngineTest {
protected:
    SoundsTest() {
        Content sounds;
        sounds.AddFolder(Content::ExecutableFolder() / "content/sounds");
        EXPECT_THAT(sounds.Load(), testing::IsEmpty());
    }
};

TEST_F(SoundsTest, EffectsAreAudibleGoThroughTheMixerAndStartAndEndInSilence) {
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(Resources::All<AudioClip>().empty());
    for (const Ref<AudioClip>& clip : Resources::All<AudioClip>()) {
        SCOPED_TRACE(clip->ObjectName());
        const std::vector<std::int16_t> values = clip->LoadSamples().Values;
        ASSERT_FALSE(values.empty());
        EXPECT_TRUE(clip->Group);
        EXPECT_THAT(std::ranges::max(values), testing::AllOf(testing::Gt(1000), testing::Lt(16000)));
        // The music is exempt because it loops, so its ends have to fit each other and need not be
        // silent.
        if (clip->ObjectName() != "Music") EXPECT_LT(std::abs(values.front()) + std::abs(values.back()), 10);
    }
}

TEST_F(SoundsTest, TheMusicHasNoClickOrGapAtItsSeam) {
    const AudioSamples music = Resources::Load<AudioClip>("Music")->LoadSamples();
    // Reads the first channel and wraps around the end. With 2 channels and 1000 values, frame -1
    // gives index 998, the last frame.
    const auto at = [&](int frame) {
        return music.Values[(frame * music.Channels + music.Values.size()) % music.Values.size()];
    };
    // A click is a sudden bend in the wave.
    const auto bend = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
    int usualBend = 0;
    int level = 0;
    // Starts at 2 because bend(-1) already reads frame 0 across the seam. The level comes from
    // frames 0 to 24, right after it.
    for (int frame = 2; frame < 500; ++frame) {
        usualBend = std::max(usualBend, bend(-frame));
        level = std::max(level, std::abs(at(frame / 20)));
    }
    // These are the two bends that span the seam.
    EXPECT_LE(std::max(bend(-1), bend(0)), 2 * usualBend);
    EXPECT_GT(level, 50);
}

} // namespace
