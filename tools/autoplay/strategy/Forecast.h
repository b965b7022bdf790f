#pragma once

#include "autoplay/strategy/Loadout.h"

/// Cards that might be played together.
struct Play {
    CardList Cards;
    CardList Scoring;
    CardList Held;
    /// Index into the loadout's hands; -1 for cards that form none.
    int Hand = -1;

    /// Finds the poker hand among `Cards`, and with it the cards that score.
    void Recognize(const Loadout& loadout);
};

/// The counters of a match, as they stand while a hand scores.
struct Turn {
    int PlaysLeft = 0;
    int DiscardsLeft = 0;
    int TotalPlays = 1;
    int TotalDiscards = 0;
    int CardsInDeck = 0;
    int CardsInDiscard = 0;
    /// Growth counts as if it had gone on for this many hands already.
    int Horizon = 0;
    /// The held cards stand in for a discard that came before the hand.
    bool AfterDiscard = false;
};

/// What a play is expected to bring, worked out from the fields that the cards' texts are made of.
struct Forecast {
    double Score = 0;
    double Multiplier = 0;
    double Damage = 0;
    /// The worth of the money, the health and the cards that come with it.
    double Gain = 0;

    static Forecast Of(const Loadout& loadout, const Turn& turn, const Play& play);
};

/// The best instance of each poker hand among the cards, as far as it has no more than `mostCards`.
std::vector<Play> ObviousPlays(const Loadout& loadout, const CardList& cards, int mostCards);
