/*
 * Checks random picks, shuffles and weighted choices down to the number of draws they take. A copy
 * of the global generator predicts each result, and comparing the two states afterwards reveals a
 * draw too many or too few.
 */
#include "support/engine/EngineTest.h"
#include "utilities/Extensions.h"

using testing::ElementsAre;

namespace {

using RandomChoiceTest = EngineTest;

std::vector<WeightedListElement<int>> Weighted(const std::vector<float>& weights) {
    std::vector<WeightedListElement<int>> elements;
    // The size is read before the element is added, so each value equals its own index.
    for (const float weight : weights) elements.push_back({weight, static_cast<int>(elements.size())});
    return elements;
}

TEST_F(RandomChoiceTest, PicksAndShufflesMakeTheirDrawsInOrder) {
    Random mirror = Random::Global();
    std::vector<int> one{5};
    // Neither a one-element shuffle nor a pick from an empty list may use up a draw.
    Extensions::Shuffle(one);
    EXPECT_EQ(Extensions::ChooseRandom(std::vector<int>()), 0);
    EXPECT_EQ(Random::Global().GetState(), mirror.GetState());

    // A weighted pick from an empty list still takes one draw, which the mirror matches with its
    // two Value calls.
    Extensions::ChooseRandomWeighted(Weighted({}));
    WeightedList<int>().GetRandomElement();
    mirror.Value();
    mirror.Value();
    EXPECT_EQ(Extensions::ChooseRandom(std::vector{10, 11, 12}), 10 + mirror.Range(0, 3));

    std::vector<int> shuffled{0, 1, 2, 3};
    std::vector<int> expected = shuffled;
    Extensions::Shuffle(shuffled);
    // The shuffle works from the last position down, and the element left at the front needs no
    // draw.
    std::swap(expected[mirror.Range(0, 4)], expected[3]);
    std::swap(expected[mirror.Range(0, 3)], expected[2]);
    std::swap(expected[mirror.Range(0, 2)], expected[1]);
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(Random::Global().GetState(), mirror.GetState());
}

TEST_F(RandomChoiceTest, ABoundaryBelongsToTheEarlierElement) {
    // Weights {1, 0, 1} total 2, so 0.5 lands on 1, exactly where the first element ends, and the
    // first wins; 0.75 lands on 1.5 and gives index 2. If all four weights are zero, the choice is
    // even: 0.5 × 4 is 2, and 1 is held to the last index. An empty list gives -1.
    const struct {
        std::vector<float> weights;
        float r;
        int index;
    } cases[] = {{{1, 0, 1}, 0.5f, 0},    {{1, 0, 1}, 0.75f, 2}, {{1, 0, 1}, 1, 2}, {{0, 1}, 0, 0},
                 {{0, 0, 0, 0}, 0.5f, 2}, {{0, 0, 0, 0}, 1, 3},  {{}, 1, -1}};
    for (const auto& [weights, r, index] : cases) {
        WeightedList<int> list;
        list.Elements = Weighted(weights);
        // The elements were assigned directly, so the hook that follows loading is called by hand.
        list.OnAfterDeserialize();
        EXPECT_EQ(list.GetRandomElementIndex(r), index) << r;
        EXPECT_EQ(Extensions::ChooseIndexWeighted(list.Elements, r), index) << r;
    }
}

TEST_F(RandomChoiceTest, AWeightedPermutationFollowsTheWeightsAndLeavesTheRunsStreamAlone) {
    const Random::State before = Random::Global().GetState();
    const auto permute = [](const std::vector<float>& weights, int threshold, int seed) {
        std::vector<int> order;
        for (const int value : Extensions::ShuffleWeighted(Weighted(weights), threshold, seed)) order.push_back(value);
        return order;
    };

    int heavyFirst = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        const std::vector<int> order = permute({1, 0, 6, 2, 1}, -1, seed);
        ASSERT_THAT(order, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
        ASSERT_EQ(order.back(), 1);
        // The threshold may change how the order is worked out but never the order for a given
        // seed.
        for (const int threshold : {0, 2, 25}) ASSERT_EQ(permute({1, 0, 6, 2, 1}, threshold, seed), order);
        heavyFirst += order.front() == 2 ? 1 : 0;
    }
    // Weight 6 of a total of 10 should come first in about 600 of 1000 runs.
    EXPECT_NEAR(heavyFirst, 600, 60);
    EXPECT_THAT(permute({}, 25, 0), ElementsAre());
    EXPECT_EQ(Random::Global().GetState(), before);
}

} // namespace
