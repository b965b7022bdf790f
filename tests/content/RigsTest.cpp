/*
 * Checks the fighters' rigs at both ends: that the shipped fighter templates have the animations
 * listed here, and that a drawn sheet is cut correctly into the parts of a rig. The first test
 * reads the templates from blinds and decks. The others build a small sheet in memory, split it
 * with Parts, rasterize each part into a temporary folder and compare sizes, pivots and single
 * pixels, or expect an exception for a part that cannot be cut.
 */
#include "build-art/Drawing.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/DeckDefinition.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/storage/TemporaryFolder.h"
#include "presentation/fighters/FighterVisual.h"
#include "support/game/GameTest.h"

namespace {

using RigsTest = GameTest;

// A failed ASSERT leaves only this function, so the caller goes on with its next fighter. The
// names are checked with EXPECT, so one run lists every animation that a fighter lacks.
void ExpectAnimations(const Ref<FighterVisual>& fighter, const std::vector<std::string>& names) {
    ASSERT_TRUE(fighter);
    const Ref<SkeletonAnimation> skeleton = fighter->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(skeleton) << fighter->ObjectName();
    for (const std::string& name : names)
        EXPECT_TRUE(skeleton->HasAnimation(name)) << fighter->ObjectName() << " lacks " << name;
}

TEST_F(RigsTest, EveryEnemyAndHeroHasAllItsAnimations) {
    Launch();
    std::vector<std::string> names{"idle", "intro", "charge", "charging", "attack", "hit", "death", "dead", "victory"};
    for (const Ref<Blind>& blind : Resources::All<Blind>()) ExpectAnimations(blind->EnemyVisualTemplate, names);

    // Added only after the enemies are done, because these three are required of the heroes alone.
    names.insert(names.end(), {"click", "selected", "normal"});
    for (const Ref<DeckDefinition>& deck : Resources::All<DeckDefinition>())
        ExpectAnimations(deck->PlayerVisualTemplate, names);
}

// A sheet at twice the density, with a red arm and a blue leg, each around its joint.
Drawing Sheet(const std::string& extraPart = {}) {
    // The extra part is placed last in the sheet, so a caller finds it at the back of the list
    // that Parts returns.
    return {"fighters/sheet", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" data-density="2">
  <g id="arm" data-joint="30 20"><rect fill="red" x="20" y="10" width="20" height="30"/></g>
  <g id="leg" data-joint="70 50"><rect fill="blue" x="60" y="40" width="10" height="20"/></g>)" +
                                  extraPart + "</svg>"};
}

TEST(RigSheetTest, EachJointBecomesAPartCroppedToWhatItShows) {
    // A drawing without joints has no parts.
    EXPECT_TRUE(Drawing("plain", R"(<svg width="10" height="10"><rect width="5" height="5"/></svg>)").Parts().empty());

    std::vector<Drawing> parts = Sheet().Parts();
    ASSERT_EQ(parts.size(), 2u);
    const TemporaryFolder cache;
    for (Drawing& part : parts) part.Rasterize(cache.Path());

    // The arm is 20 by 30 units, which is 40 by 60 pixels at density 2, and 44 by 64 with the
    // margins, or 22 by 32 units. The margin is one unit, so the crop starts at (19, 9) and the
    // joint at (30, 20) lies at (11, 11) in it.
    struct Expected {
        std::string name;
        int pixelWidth, pixelHeight;
        std::array<float, 2> size, pivot;
        std::uint8_t red, blue;
    };
    // Two pixels of margin on every side, and the pivot measured from the cropped corner in units.
    const Expected expected[] = {{"fighters/sheet/arm", 44, 64, {22, 32}, {11, 11}, 255, 0},
                                 {"fighters/sheet/leg", 24, 44, {12, 22}, {11, 11}, 0, 255}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Drawing& part = parts[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(part.Name, expected[i].name);
        EXPECT_TRUE(part.IsPart);
        EXPECT_EQ(part.PixelWidth, expected[i].pixelWidth);
        EXPECT_EQ(part.PixelHeight, expected[i].pixelHeight);
        EXPECT_EQ((std::array{part.Width, part.Height}), expected[i].size);
        EXPECT_EQ(part.Pivot, expected[i].pivot);
        // Four bytes for each pixel. This has to be an ASSERT, since the lines below index into
        // the buffer by these dimensions.
        ASSERT_EQ(part.Pixels.size(), 4u * part.PixelWidth * part.PixelHeight);

        // The margin is clear, the middle shows this part, and nothing of the other part is left.
        const auto pixel = [&](int x, int y) { return part.Pixels.begin() + 4 * (y * part.PixelWidth + x); };
        EXPECT_EQ(pixel(0, 0)[3], 0);
        EXPECT_EQ(pixel(part.PixelWidth - 1, part.PixelHeight - 1)[3], 0);
        const auto middle = pixel(part.PixelWidth / 2, part.PixelHeight / 2);
        EXPECT_EQ(middle[0], expected[i].red);
        EXPECT_EQ(middle[2], expected[i].blue);
        EXPECT_EQ(middle[3], 255);
        std::size_t shown = 0;
        // Starts at the first alpha byte and steps from pixel to pixel. The count must equal the
        // rectangle without its margins, 40 * 60 = 2400 for the arm, so a leftover of the leg
        // would show up as a surplus.
        for (std::size_t at = 3; at < part.Pixels.size(); at += 4) shown += part.Pixels[at] > 0;
        EXPECT_EQ(shown, std::size_t(part.PixelWidth - 4) * (part.PixelHeight - 4));
    }
}

// The first case draws nothing, and the second starts at x = 0, which leaves no room for the
// margin on the left.
TEST(RigSheetTest, APartThatIsEmptyOrTouchesTheEdgeIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g id="gone" data-joint="5 5"><rect fill="red" x="0" y="0" width="0" height="0"/></g>)", "empty"},
        {R"(<g id="rim" data-joint="5 5"><rect fill="red" x="0" y="30" width="10" height="10"/></g>)", "edge"}};
    for (const auto& [part, problem] : cases) {
        const TemporaryFolder cache;
        // Splitting stays outside the try block: the refusal is expected from Rasterize, not from
        // Parts.
        Drawing last = Sheet(part).Parts().back();
        try {
            last.Rasterize(cache.Path());
            ADD_FAILURE() << last.Name << " was cut";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    }
}

} // namespace
