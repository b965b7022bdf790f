#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Random.h"
#include "engine/serialization/ContentReader.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

template <class E>
concept IWeightedElement = requires(const E& element) {
    { element.Weight() } -> std::convertible_to<float>;
    element.Element();
};

/// A value with its relative weight. For assets, `T` is the handle: `WeightedListElement<Ref<Blind>>`.
template <class T>
struct WeightedListElement {
    float weight = 1;
    T element{};

    float Weight() const { return weight; }
    const T& Element() const { return element; }

    static void Describe(Schema<WeightedListElement>& type) {
        type.Field("weight", &WeightedListElement::weight);
        type.Field("element", &WeightedListElement::element);
    }

    /// A bare value has the weight 1.
    bool ReadContent(const DataNode& node, ContentReader& reader) {
        if (node.IsMap() && node.tag.empty()) return false;
        reader.Read(node, element);
        return true;
    }
};

/// The choice that `r` in [0, 1] makes among `count` equal ones.
inline int UniformIndex(int count, float r) { return r == 1 ? count - 1 : ToInt(static_cast<float>(count) * r); }

/// The first element at which `weight` is used up, so a boundary belongs to the earlier one; else the last.
template <class Range>
int IndexWhereWeightRunsOut(const Range& elements, float weight) {
    int index = 0;
    for (const IWeightedElement auto& element : elements) {
        weight -= element.Weight();
        if (weight <= 0) return index;
        ++index;
    }
    return index - 1;
}

/// Authored weighted choices. The total is taken when the list is read; one that is built in code picks uniformly.
template <class T>
class WeightedList {
public:
    std::vector<WeightedListElement<T>> Elements;

    static void Describe(Schema<WeightedList>& type) {
        type.Field("Elements", &WeightedList::Elements);
        type.Field("totalWeight", &WeightedList::totalWeight);
    }

    int Count() const { return static_cast<int>(Elements.size()); }
    T& operator[](int index) { return Elements.at(index).element; }
    const T& operator[](int index) const { return Elements.at(index).element; }

    /// Draws once from the global generator even for an empty list, which gives nothing.
    T GetRandomElement() const { return GetRandomElement(Random::Global().Value()); }
    T GetRandomElement(float randomValueBetween0And1) const {
        return Elements.empty() ? T{} : (*this)[GetRandomElementIndex(randomValueBetween0And1)];
    }

    int GetRandomElementIndex() const { return GetRandomElementIndex(Random::Global().Value()); }
    int GetRandomElementIndex(float randomValueBetween0And1) const {
        if (totalWeight == 0) return UniformIndex(Count(), randomValueBetween0And1);
        return GetIndexForWeight(totalWeight * randomValueBetween0And1);
    }
    int GetIndexForWeight(float weight) const { return IndexWhereWeightRunsOut(Elements, weight); }

    void OnAfterDeserialize() {
        totalWeight = 0;
        for (const auto& element : Elements) totalWeight += element.weight;
    }

    /// A list of elements, or a map from value to weight.
    bool ReadContent(const DataNode& node, ContentReader& reader) {
        if (node.Find("Elements")) return false;
        if (!node.IsMap()) {
            reader.Read(node, Elements);
            return true;
        }
        Elements.assign(node.children.size(), {});
        for (std::size_t i = 0; i < Elements.size(); ++i) {
            reader.Read(node.children[i].KeyNode(), Elements[i].element);
            reader.Read(node.children[i], Elements[i].weight);
        }
        return true;
    }

private:
    float totalWeight = 0;
};

} // namespace Quorvel::Utilkit
