/*
 * Checks that a random generator can be saved and resumed, that its stream stays fixed, and how
 * numbers convert to integers.
 */
#include "engine/core/Random.h"

#include "support/engine/EngineTest.h"

namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, ItResumesExactlyFromItsFourWords) {
    Random first(42);
    // Moves the state on from the seed, so that a mid-stream state is what gets copied.
    first.Value();
    Random second(7);
    second.SetState(first.GetState());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(first.Range(-5, 1000), second.Range(-5, 1000));

    second.SetState({});
    // All zeros is the one state xoshiro never leaves, so it must not be kept.
    EXPECT_NE(second.GetState(), Random::State{});
}

TEST_F(RandomTest, SavedWordsGiveTheSameStreamInEveryVersion) {
    // From these words xoshiro128** gives 11520, 0, 5927040; over half the range of 32 bits they are halved.
    Random random(0);
    random.SetState({1, 2, 3, 4});
    for (const int expected : {5760, 0, 2963520}) EXPECT_EQ(random.Range(-(1 << 30), 1 << 30) + (1 << 30), expected);
}

TEST(MathTest, ConversionsSaturateAndRoundHalvesToEven) {
    // A plain cast of these values would be undefined behaviour in C++.
    EXPECT_EQ(ToInt(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

} // namespace
