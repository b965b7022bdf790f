#pragma once

#include "cards/CardList.h"

class GameManager;
class Random;

/// What to do with the hand that has been dealt.
struct Move {
    CardList Cards;
    bool IsDiscard = false;
    double ExpectedDamage = 0;
};

/// Plays the hand that is worth most, unless a discard promises a better one. It knows which cards are left in the
/// draw pile, as the deck viewer shows them, but imagines their order with `imagination`.
Move ChooseMove(const GameManager& run, Random& imagination);

/// Puts a random choice of `count` cards at the front, and drops the rest.
void DrawAtRandom(CardList& cards, int count, Random& imagination);
