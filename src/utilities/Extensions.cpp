/*
 * Draws a weighted random order of indices: `Begin` gives each index a random key, and the indices
 * leave in ascending order of key. They come off a min-heap until the threshold is reached, then
 * off the end of a descending sorted range. `Begin` must run first, since a new object counts as
 * being at its end.
 */
#include "utilities/Extensions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quorvel::Utilkit::Extensions {

WeightedPermutation::WeightedPermutation(std::vector<float> allWeights, int heapDraws, std::uint64_t seed)
    : weights(std::move(allWeights)),
      entries(weights.size()),
      generator(seed),
      threshold(heapDraws),
      zeroWeights(std::accumulate(weights.begin(), weights.end(), 0.0f) == 0) {}

void WeightedPermutation::Begin() {
    heapSize = static_cast<int>(entries.size());
    // Dividing by the weight makes heavy entries tend to small keys: a draw of 0.5 gives about
    // 0.69 for weight 1 and 0.35 for weight 2.
    for (int i = 0; i < heapSize; ++i)
        entries[i] = {-std::log(generator.NextDouble()) / (zeroWeights ? 1 : weights[i]), i};
    for (int i = heapSize / 2 - 1; i >= 0; --i) HeapifyDown(i);
    draws = 0;
    SortRestAtThreshold();
}

void WeightedPermutation::Advance() {
    --heapSize;
    // Once the rest is sorted, shrinking the range is the whole step.
    if (IsSorted()) return;
    std::swap(entries[0], entries[heapSize]);
    HeapifyDown(0);
    ++draws;
    SortRestAtThreshold();
}

void WeightedPermutation::SortRestAtThreshold() {
    // Largest first, so that each next value is still taken off the end.
    if (IsSorted()) std::ranges::stable_sort(entries.begin(), entries.begin() + heapSize, std::greater{}, &Entry::key);
}

void WeightedPermutation::HeapifyDown(int i) {
    int smallest = i;
    for (const int child : {2 * i + 1, 2 * i + 2})
        if (child < heapSize && entries[child].key < entries[smallest].key) smallest = child;
    if (smallest == i) return;
    std::swap(entries[i], entries[smallest]);
    HeapifyDown(smallest);
}

} // namespace Quorvel::Utilkit::Extensions
