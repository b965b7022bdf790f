#pragma once

#include "cards/effects/ClampedIncrease.h"

class CardCriteria;
class GameManager;

/// Works out a joker's own numbers from the state of the run, and writes them with `Joker::SetScoringModification`.
class JokerScoringModification : public Polymorphic {
public:
    virtual Routine UpdateScore(Ref<GameManager> game, Ref<Card> card) const = 0;
};

/// Takes on a neighbour's numbers.
class CopyJokerScoreValues final : public JokerScoringModification {
public:
    int SpotsToTheRight = 1;

    static void Describe(Schema<CopyJokerScoreValues>& type);
    /// Such a joker follows its neighbour, so nothing makes it grow by itself.
    static bool Governs(const Ref<Card>& card);
    Routine UpdateScore(Ref<GameManager> game, Ref<Card> card) const override;
};

/// Works out its numbers by a neighbour's rule.
class CopyJokerScoringModification final : public JokerScoringModification {
public:
    int SpotsToTheRight = 1;

    static void Describe(Schema<CopyJokerScoringModification>& type);
    Routine UpdateScore(Ref<GameManager> game, Ref<Card> card) const override;
};

/// Gives the joker one step of increase for each of something that can be counted.
class CountingScoringModification : public JokerScoringModification, public ClampedIncrease {
public:
    bool triggerVisual = false;

    static void Describe(Schema<CountingScoringModification>& type);
    Routine UpdateScore(Ref<GameManager> game, Ref<Card> card) const final;

private:
    virtual int Count(const Ref<GameManager>& game) const = 0;
};

class PerCardThatMeetsCriteria final : public CountingScoringModification {
public:
    Inline<CardCriteria> criteriaForCardsInDeck;

    static void Describe(Schema<PerCardThatMeetsCriteria>& type);

private:
    int Count(const Ref<GameManager>& game) const override;
};

class PerEmptyJokerSlot final : public CountingScoringModification {
    int Count(const Ref<GameManager>& game) const override;
};
