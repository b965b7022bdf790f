#pragma once

#include "engine/routines/Routine.h"
#include "utilities/BaseAndMultiplier.h"

class Card;
class MatchManager;

// What cards, rows, the match and the shop test a modifier for, without knowing its kind.

/// The card scores even when it is no part of the recognised hand.
struct IAlwaysScores {
    virtual ~IAlwaysScores() = default;
};

/// The card counts for no set and no straight.
struct INoRank {
    virtual ~INoRank() = default;
};

/// The card counts for no flush.
struct INoSuit {
    virtual ~INoSuit() = default;
};

/// The card scores nothing and runs none of its hooks.
struct IDisableCardScoring {
    virtual ~IDisableCardScoring() = default;
};

/// The card changes the limit of the row that holds it.
struct ICardHolderLimitModifier {
    virtual ~ICardHolderLimitModifier() = default;
    virtual int CountModifier() const = 0;
};

struct ITemporaryModifier {
    virtual ~ITemporaryModifier() = default;
    virtual bool RemoveAtEndOfMatch() const = 0;
};

struct IOnCardTriggered {
    virtual ~IOnCardTriggered() = default;
    virtual Routine OnCardTriggered(Ref<MatchManager> match, Ref<Card> card) const = 0;
};

struct IOnCardDiscarded {
    virtual ~IOnCardDiscarded() = default;
    virtual Routine OnDiscard(Ref<MatchManager> match, Ref<Card> card) const = 0;
};

/// Acts while other cards are played and this one stays in the hand.
struct ICardInHandDuringPlay {
    virtual ~ICardInHandDuringPlay() = default;
    virtual Routine OnCardInHandDuringPlay(Ref<MatchManager> match, Ref<Card> card) const = 0;
};

/// Acts when the match is won with the card still in the hand.
struct ICardInHandAfterMatch {
    virtual ~ICardInHandAfterMatch() = default;
    virtual Routine OnAfterMatchInHand(Ref<MatchManager> match, Ref<Card> card) const = 0;
};

/// A modifier or an effect that changes the score value of a card.
struct ICallsModifyScore {
    virtual ~ICallsModifyScore() = default;
    virtual BaseAndMultiplier ModifiesWith() const = 0;
};
