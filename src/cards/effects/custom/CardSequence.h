#pragma once

#include <functional>
#include <vector>

#include "cards/CardList.h"

/// Cards that are produced as they are read, so that a random order costs one draw for each card that is really taken.
class CardSequence {
public:
    /// `producer` gives the next card at each call, and an empty handle from the end on.
    explicit CardSequence(std::function<Ref<Card>()> producer) : next(std::move(producer)) {}
    explicit CardSequence(CardList cards);

    Ref<Card> Next() { return next(); }

    // These use the sequence up.
    CardList ToList() &&;
    CardSequence Where(std::function<bool(const Ref<Card>&)> test) &&;
    CardSequence Take(int count) &&;
    CardSequence InRandomOrder() &&;

private:
    std::function<Ref<Card>()> next;
};
