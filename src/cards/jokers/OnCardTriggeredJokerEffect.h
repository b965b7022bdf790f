#pragma once

#include "cards/effects/CardGameEffect.h"
#include "utilities/BaseAndMultiplier.h"

class AudioClip;
class CardCriteria;
class CurrentHandData;
class Joker;
class Suit;

/// What a joker does each time a played card has scored, retriggers included.
class OnCardTriggeredJokerEffect : public Polymorphic {
public:
    virtual Routine OnCardTriggered(Ref<Joker> joker, Ref<Card> card, Ref<CurrentHandData> hand) const = 0;
};

/// The authored fields that say which scored cards an effect answers. Here a wild card has only its printed suit.
struct ScoredCardTest {
    std::vector<Ref<Suit>> RequiredSuits;
    std::vector<int> RequiredRanks;
    bool RequireFaceCard = false;
    Inline<class CardCriteria> CardCriteria;

    static void Describe(Schema<ScoredCardTest>& type);
    bool Accepts(const Ref<Card>& card) const;
};

/// Runs a neighbour's effect as this joker's own.
class CopyOnCardTriggeredJokerEffect final : public OnCardTriggeredJokerEffect {
public:
    int SpotsToTheRight = 1;

    static void Describe(Schema<CopyOnCardTriggeredJokerEffect>& type);
    Routine OnCardTriggered(Ref<Joker> joker, Ref<Card> card, Ref<CurrentHandData> hand) const override;
};

/// Performs effects on the scored card, and then on the joker.
class GameEffectOnCardTriggeredEffect final : public OnCardTriggeredJokerEffect, public ScoredCardTest {
public:
    CardGameEffects EffectsOnJoker;
    CardGameEffects EffectsOnCard;

    static void Describe(Schema<GameEffectOnCardTriggeredEffect>& type);
    Routine OnCardTriggered(Ref<Joker> joker, Ref<Card> card, Ref<CurrentHandData> hand) const override;
};

/// Raises the hand's score and multiplier, with the popups on the scored card.
class ModifyScoreAndMulitplierOfCardEffect final : public OnCardTriggeredJokerEffect, public ScoredCardTest {
public:
    BaseAndMultiplier ScoreIncrease;
    BaseAndMultiplier MultiplierIncrease;
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<ModifyScoreAndMulitplierOfCardEffect>& type);
    Routine OnCardTriggered(Ref<Joker> joker, Ref<Card> card, Ref<CurrentHandData> hand) const override;
};

/// Has the card score again. A retrigger earns no further ones.
class RetriggerPlayedCard final : public OnCardTriggeredJokerEffect {
public:
    Inline<CardCriteria> criteriaNeededToRetrigger;
    int NumberOfReTriggers = 1;

    static void Describe(Schema<RetriggerPlayedCard>& type);
    Routine OnCardTriggered(Ref<Joker> joker, Ref<Card> card, Ref<CurrentHandData> hand) const override;
};
