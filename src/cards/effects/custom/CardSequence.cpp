/*
 * Builds lazy chains of cards: each step moves the previous sequence into a new producer and pulls
 * from it only when asked.
 */
#include "cards/effects/custom/CardSequence.h"

#include <optional>

#include "engine/core/Random.h"

CardSequence::CardSequence(CardList cards)
    : next([cards = std::move(cards), read = std::size_t{0}]() mutable {
          return read < cards.size() ? cards[read++] : Ref<Card>();
      }) {}

// An empty handle marks the end, so a list with an empty handle inside would be cut short there.
CardList CardSequence::ToList() && {
    CardList cards;
    while (Ref<Card> card = Next()) cards.push_back(std::move(card));
    return cards;
}

CardSequence CardSequence::Where(std::function<bool(const Ref<Card>&)> test) && {
    return CardSequence([input = std::move(*this), test = std::move(test)]() mutable {
        Ref<Card> card = input.Next();
        while (card && !test(card)) card = input.Next();
        return card;
    });
}

CardSequence CardSequence::Take(int count) && {
    return CardSequence([input = std::move(*this), count]() mutable {
        // Once the count is used up the input is no longer read, which spares the steps before it
        // any work. A count of 0 or less gives no cards.
        if (count <= 0) return Ref<Card>();
        --count;
        return input.Next();
    });
}

CardSequence CardSequence::InRandomOrder() && {
    return CardSequence([input = std::move(*this), left = std::optional<CardList>()]() mutable {
        // The input is read in full at the first call and not before. The optional tells "not read
        // yet" from "all cards taken".
        if (!left) left = std::move(input).ToList();
        if (left->empty()) return Ref<Card>();
        const int drawn = Random::Global().Range(0, static_cast<int>(left->size()));
        // The last card fills the gap, so removal moves no other cards: drawing index 1 from A, B,
        // C, D returns B and leaves A, D, C.
        Ref<Card> card = std::exchange((*left)[drawn], Ref<Card>(left->back()));
        left->pop_back();
        return card;
    });
}
