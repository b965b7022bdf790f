/*
 * Tests a selection of cards against a list of requirements, either for a plain yes or no or to
 * narrow the selection down.
 */
#include "cards/rules/Requirements.h"

#include <algorithm>

#include "cards/hands/PlayedHandCriteria.h"

bool AreMet(const HandRequirements& requirements, const Ref<MatchManager>& match, const CardList& cards) {
    return std::ranges::all_of(requirements,
                               [&](const auto& criteria) { return !criteria || criteria->IsMet(match, cards); });
}

CardList Narrowed(const HandRequirements& requirements, const Ref<MatchManager>& match, CardList cards) {
    // Each requirement gets the list the one before it left, so their order can change the result.
    for (const auto& criteria : requirements)
        if (criteria && !criteria->IsMet(match, cards, cards)) return {};
    return cards;
}
