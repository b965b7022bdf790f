#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "utilities/WeightedList.h"

/// Random choice. All but `ShuffleWeighted` draw from the global generator, so the number and order of their draws is
/// part of a run's behaviour.
namespace Quorvel::Utilkit::Extensions {

/// An empty list gives nothing, and draws nothing.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> ChooseRandom(const List& list) {
    if (std::ranges::empty(list)) return {};
    return std::ranges::begin(list)[Random::Global().Range(0, static_cast<int>(std::ranges::size(list)))];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomElement(const List& list) {
    return ChooseRandom(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Random::Global().Range(0, count)], list[count - 1]);
}

/// -1 for an empty list; uniform when the weights sum to 0.
template <IWeightedElement E>
int ChooseIndexWeighted(const std::vector<E>& elements, float randomValueBetween0And1) {
    if (elements.empty()) return -1;
    float total = 0;
    for (const E& element : elements) total += element.Weight();
    if (total == 0) return UniformIndex(static_cast<int>(elements.size()), randomValueBetween0And1);
    return IndexWhereWeightRunsOut(elements, total * randomValueBetween0And1);
}

template <IWeightedElement E>
int ChooseIndexWeighted(const std::vector<E>& elements) {
    return ChooseIndexWeighted(elements, Random::Global().Value());
}

template <class T>
T ChooseRandomWeighted(const std::vector<WeightedListElement<T>>& items, float randomValueBetween0And1) {
    const int index = ChooseIndexWeighted(items, randomValueBetween0And1);
    return index < 0 ? T{} : items[index].element;
}

/// Draws once even for an empty list, which gives nothing.
template <class T>
T ChooseRandomWeighted(const std::vector<WeightedListElement<T>>& items) {
    return ChooseRandomWeighted(items, Random::Global().Value());
}

/// Gives the indices of a list of weights one by one, each with a chance in proportion to its weight among those left
/// (exponential keys, after Efraimidis and Spirakis). The first `threshold` come off a heap; the rest is sorted at
/// once.
class WeightedPermutation {
public:
    WeightedPermutation(std::vector<float> weights, int threshold, std::uint64_t seed);

    /// Starts over with fresh keys.
    void Begin();
    void Advance();
    bool AtEnd() const { return heapSize <= 0; }
    int Current() const { return entries[IsSorted() ? heapSize - 1 : 0].index; }

private:
    struct Entry {
        double key = 0;
        int index = 0;
    };

    bool IsSorted() const { return threshold >= 0 && draws >= threshold; }
    void HeapifyDown(int i);
    void SortRestAtThreshold();

    std::vector<float> weights;
    std::vector<Entry> entries;
    Random generator;
    int threshold;
    int heapSize = 0;
    int draws = 0;
    bool zeroWeights;
};

/// A lazy weighted permutation of values. Each pass draws a new one, and two passes must not be interleaved.
template <class T>
class Shuffler {
public:
    struct Iterator {
        Shuffler* owner;

        const T& operator*() const { return owner->elements[owner->order.Current()].element; }
        void operator++() { owner->order.Advance(); }
        bool operator==(std::default_sentinel_t) const { return owner->order.AtEnd(); }
    };

    Shuffler(std::vector<WeightedListElement<T>> weighted, int threshold, std::uint64_t seed)
        : elements(std::move(weighted)), order(Weights(), threshold, seed) {}

    Iterator begin() {
        order.Begin();
        return {this};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<float> Weights() const {
        std::vector<float> weights;
        weights.reserve(elements.size());
        for (const auto& element : elements) weights.push_back(element.weight);
        return weights;
    }

    std::vector<WeightedListElement<T>> elements;
    WeightedPermutation order;
};

/// Uses a generator of its own, outside the run's stream.
template <class T>
Shuffler<T> ShuffleWeighted(std::vector<WeightedListElement<T>> elements, int threshold,
                            std::optional<int> randomSeed = {}) {
    return {std::move(elements), threshold,
            randomSeed ? static_cast<std::uint64_t>(*randomSeed) : Random::NextRulesSeed()};
}

} // namespace Quorvel::Utilkit::Extensions
