/*
 * Traces a square with a square hole and checks one row of the resulting distance bytes.
 */
#include "engine/text/DistanceField.h"

#include <gmock/gmock.h>

TEST(DistanceField, RisesInsideAContourAndFallsInItsHole) {
    DistanceField field(16, 16, 4);
    const auto trace = [&](std::vector<Vec2> corners) {
        field.MoveTo(corners.back());
        for (const Vec2& corner : corners) field.LineTo(corner);
    };
    trace({{2.5, 2.5}, {14.5, 2.5}, {14.5, 14.5}, {2.5, 14.5}});
    // The hole runs the other way round from the outer square.
    trace({{6.5, 6.5}, {6.5, 10.5}, {10.5, 10.5}, {10.5, 6.5}});

    const std::vector<std::uint8_t> bytes = field.Bytes();
    // Pixel 2 has its centre on the edge at 2.5 and reads 128. Each pixel inwards adds an eighth
    // of 255, up to 191 halfway to the hole, and the values fall to 64 in the hole's middle.
    EXPECT_THAT(std::vector<int>(&bytes[8 * 16], &bytes[9 * 16]),
                testing::ElementsAre(64, 96, 128, 159, 191, 159, 128, 96, 64, 96, 128, 159, 191, 159, 128, 96));
}
