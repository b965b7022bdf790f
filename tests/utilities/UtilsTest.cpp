/*
 * Checks small helpers for waiting on several routines, bounding indices, comparing values and
 * combining a base with a multiplier.
 */
#include "utilities/Utils.h"

#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"
#include "utilities/BaseAndMultiplier.h"
#include "utilities/Comparison.h"
#include "utilities/ValueModification.h"

namespace {

using UtilsTest = EngineTest;

Routine Take(double seconds, int* begun) {
    // Counted before the first wait, so the total shows how many routines have started.
    ++*begun;
    co_await WaitSeconds(seconds);
}

TEST_F(UtilsTest, WaitAllStartsEverythingAtOnceAndEndsWithTheSlowest) {
    const Ref<Probe> owner = Probe::Create("Owner");
    int begun = 0;
    Routine all = Utils::WaitAll(owner, Take(1, &begun), Take(3, &begun), Take(2, &begun));
    // All three are under way before the combined routine has itself been started.
    EXPECT_EQ(begun, 3);
    const RoutineHandle waiting = owner->StartRoutine(std::move(all));
    ASSERT_TRUE(StepUntil([&] { return !waiting.IsRunning(); }));
    // Waits of 1, 3 and 2 seconds end at 3, not at their sum of 6.
    EXPECT_NEAR(Time::Now(), 3, 1e-3);

    Destroy(owner);
    Step();
    EXPECT_FALSE(Utils::WaitAll(owner, Take(1, &begun)));
    EXPECT_EQ(TakeLog(LogLevel::Error, "Can't start Routines because component has been destroyed"), 1);
}

TEST_F(UtilsTest, IndicesClampLoopAndWrap) {
    const std::vector list{10, 11, 12};
    EXPECT_EQ(Utils::GetValueAtClampedIndex(list, 9), 12);
    EXPECT_EQ(Utils::GetValueAtClampedIndex(list, -4), 10);
    EXPECT_EQ(Utils::GetValueAtLoopedIndex(list, 7), 11);
    // Negative indices count back from the end, so -1 is the last element. WrapIndex returns the
    // index unchanged for a length of zero.
    EXPECT_EQ(Utils::GetValueAtLoopedIndex(list, -1), 12);
    EXPECT_EQ(Utils::WrapIndex(-1, 5), 4);
    EXPECT_EQ(Utils::WrapIndex(3, 0), 3);
}

TEST_F(UtilsTest, NotANumberEqualsItselfAndIsBelowEverything) {
    using ComparisonExtension::Compare;
    // This differs from the built-in operators, for which every ordered comparison with NaN is
    // false.
    EXPECT_TRUE(Compare(Comparison::Equal, NAN, NAN));
    EXPECT_TRUE(Compare(Comparison::LessThan, NAN, -INFINITY));
    EXPECT_TRUE(Compare(Comparison::GreaterThanOrEqual, 3.0f, 3.0f));
    EXPECT_TRUE(Compare(Comparison{9}, 3, 3));
}

TEST_F(UtilsTest, PairsCombineRepeatAndCancel) {
    const BaseAndMultiplier pair{2, 4};
    // The base is added first: (5 + 2) × 4 is 28. Repeating the pair doubles the base but squares
    // the multiplier, giving 4 and 16, and repeating it zero times gives the neutral pair.
    EXPECT_EQ(pair.ModifyBase(5.0f), 28);
    EXPECT_EQ(pair * 2, (BaseAndMultiplier{4, 16}));
    EXPECT_TRUE((pair * 0).IsDefault());
    EXPECT_TRUE(BaseAndMultiplier::Combine(pair, pair.Inverse()).IsDefault());

    AddInt add;
    add.Amount = 2;
    EXPECT_EQ(add.ToString(), "Quorvel.Utilkit.ValueModification.AddInt +2");
}

} // namespace
