#pragma once

#include "autoplay/strategy/Forecast.h"
#include "utilities/ValueModification.h"

class BlessingDefinition;
class BoosterPackDefinition;
class CardDefinition;
class CardModifier;
class CustomCardEffect;
class CustomGameEffect;
class MatchManager;
class Random;
class SpellDefinition;

/// Says what cards are worth to the run as it stands, by trying them on a sample of the hands that its deck deals.
class Appraiser {
public:
    struct Appraisal {
        double Worth = 0;
        /// The joker that has to go to make room.
        Ref<Card> Replaces;
    };

    Appraiser(const GameManager& game, Random imagination);

    /// Of a card of any kind that is on offer.
    Appraisal Appraise(const Ref<Card>& card) const;
    /// What the plays of one turn can be expected to deal.
    double DamagePerTurn() const;
    /// The run's jokers, with the one move made that helps most; as they are when none does.
    CardList BetterJokerOrder() const;

private:
    struct Deal {
        Turn Counters;
        std::vector<Play> Plays;
    };

    /// The logarithm of a typical hand's damage, plus the worth of what it brings besides.
    double Strength(const Loadout& loadout) const;
    double Strength(const CardList& jokers) const;
    double Improvement(const std::function<void(Loadout&)>& change) const;
    Forecast Typical(const Loadout& loadout, int lookAhead) const;
    Ref<Card> WeakestJoker() const;

    Appraisal OfJoker(const Ref<Card>& joker) const;
    double OfDefinition(const Ref<CardDefinition>& definition) const;
    double OfPlayingCard(const Card& card) const;
    double OfBlessing(const BlessingDefinition& blessing) const;
    double OfPack(const BoosterPackDefinition& pack) const;
    double OfSpell(const SpellDefinition& spell) const;
    double OfEffect(const CustomGameEffect* effect) const;
    double OfRunChange(const ValueModification::ValueModifier<GameManager>* change) const;
    double OfModifier(const Ref<CardModifier>& modifier) const;
    double OfNumbers(double score, double flatMultiplier, double bonusMultiplier) const;
    double OfUnknownJoker() const;

    const GameManager& run;
    CardList jokers;
    std::vector<Deal> deals;
    /// How many hands ahead it looks for growth and income.
    int horizon = 0;
    Forecast typical;
    double strength = 0;
    mutable std::optional<Ref<Card>> weakestJoker;
};
