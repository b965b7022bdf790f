/*
 * Runs a condition's Narrow and hands back the surviving cards.
 */
#include "cards/hands/PlayedHandCriteria.h"

bool PlayedHandCriteria::IsMet(const Ref<MatchManager>& matchManager, const CardList& playedCards,
                               CardList& matchingCardsOut) const {
    // Narrow may change its list even when it fails, so it works on a copy.
    CardList cards = playedCards;
    const bool met = Narrow(matchManager, cards);
    matchingCardsOut = met ? std::move(cards) : CardList();
    return met;
}
