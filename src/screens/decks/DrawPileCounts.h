#pragma once

#include <string>
#include <vector>

#include "cards/CardList.h"
#include "engine/serialization/SerializableDictionary.h"

class HorizontalCardHolder;
class Label;
class Suit;

/// The label that shows one suit's count.
struct SuitTextPair {
    Ref<class Suit> Suit;
    Ref<Label> Text;

    static void Describe(Schema<SuitTextPair>& type);
};

/// How many of some cards are still in the draw pile, by suit and by rank, in the order in which these first appear.
class DrawPileCounts {
public:
    DrawPileCounts(const CardList& cards, const HorizontalCardHolder& drawPile);

    /// The first of `rankLabels` is for the twos. Labels may be left empty.
    void Show(const std::vector<SuitTextPair>& suitLabels, const std::vector<Ref<Label>>& rankLabels) const;
    std::string Summary() const;

private:
    SerializableDictionary<Ref<Suit>, int> suits;
    SerializableDictionary<int, int> ranks;
};
