/*
 * Checks that halving a bitmap averages blocks of texels, using small bitmaps whose results can be
 * worked out by hand.
 */
#include "engine/graphics/Bitmap.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

Bitmap Gray(int width, int height, std::vector<std::uint8_t> values) { return {width, height, 1, std::move(values)}; }

TEST(BitmapTest, HalvingAveragesEachBlockOfFourAndRoundsToTheNearest) {
    // 3 × 3: the odd last column and row are left out, as a mipmap of that size is 1 × 1.
    EXPECT_THAT(Gray(3, 3, {0, 1, 200, 1, 2, 200, 200, 200, 200}).Halved().Bytes, ElementsAre(1));
    const Bitmap half = Gray(4, 2, {10, 20, 255, 255, 30, 40, 255, 254}).Halved();
    EXPECT_EQ(half.Width, 2);
    EXPECT_EQ(half.Height, 1);
    // The first block is 100 / 4 = 25; the second is 1019 / 4 = 254.75, which rounds up to 255.
    EXPECT_THAT(half.Bytes, ElementsAre(25, 255));
}

TEST(BitmapTest, HalvingKeepsTheChannelsApartAndALineStaysALine) {
    const Bitmap colours{2, 1, 4, {10, 20, 30, 40, 30, 40, 50, 60}};
    EXPECT_THAT(colours.Halved().Bytes, ElementsAre(20, 30, 40, 50));
    // A side of one texel stays at one, so pairs are averaged instead of blocks: (0 + 100) / 2 and
    // (200 + 50) / 2.
    EXPECT_THAT(Gray(1, 4, {0, 100, 200, 50}).Halved().Bytes, ElementsAre(50, 125));
}

} // namespace
