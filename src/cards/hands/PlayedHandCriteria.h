#pragma once

#include "cards/CardList.h"
#include "engine/serialization/Schema.h"

class MatchManager;

/// A condition on the played cards and the state of the match, which may also narrow the cards to those that meet it.
class PlayedHandCriteria : public Polymorphic {
public:
    virtual bool IsMet(const Ref<MatchManager>& matchManager, const CardList& playedCards) const = 0;
    /// `matchingCardsOut` is empty when the condition is not met. It may be the same list as `playedCards`.
    bool IsMet(const Ref<MatchManager>& matchManager, const CardList& playedCards, CardList& matchingCardsOut) const;

protected:
    /// Narrows `cards` as it tests them. By default all of them stay.
    virtual bool Narrow(const Ref<MatchManager>& matchManager, CardList& cards) const {
        return IsMet(matchManager, cards);
    }
};

/// A condition on the cards themselves.
class PlayedCardsCriteria : public PlayedHandCriteria {};
