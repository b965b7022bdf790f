#pragma once

#include "cards/effects/CardGameEffect.h"
#include "cards/effects/ClampedIncrease.h"
#include "cards/rules/Requirements.h"

class AudioClip;
class CardCriteria;
class CurrentHandData;
class Joker;
class ModifyScoringPerX;

/// What a joker does once for each played hand, right after it has scored its own numbers.
class AfterHandScoredEffect : public Polymorphic {
public:
    virtual Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const = 0;
};

/// Runs a neighbour's effect as this joker's own.
class CopyAfterHandScoredEffect final : public AfterHandScoredEffect {
public:
    int SpotsToTheRight = 1;

    static void Describe(Schema<CopyAfterHandScoredEffect>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};

/// Performs effects for each played card that the requirements leave.
class GameEffectForEachCardPlayed final : public AfterHandScoredEffect {
public:
    HandRequirements Requirements;
    CardGameEffects EffectsOnJoker;
    CardGameEffects EffectsOnCard;

    static void Describe(Schema<GameEffectForEachCardPlayed>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};

/// Makes the joker's own numbers grow, for the rest of the run.
class ModifyJokerBaseScoreAndMultiplierEffect final : public AfterHandScoredEffect, public ClampedIncrease {
public:
    enum class ModifyMethod { OnceEachPlay, PerCardThatMeetsCriteriaInDeck };

    ModifyMethod method = ModifyMethod::OnceEachPlay;
    Inline<CardCriteria> criteriaForCardsInDeck;
    HandRequirements Requirements;
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<ModifyJokerBaseScoreAndMultiplierEffect>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;

private:
    // Each tells whether there is growth to show.
    bool GrowOnce(const Ref<Joker>& joker) const;
    bool GrowPerCardInDeck(const Ref<Joker>& joker) const;
};

void Describe(Schema<ModifyJokerBaseScoreAndMultiplierEffect::ModifyMethod>& type);

/// Raises the score and multiplier of a hand that meets the requirements.
class ModifyScoreAndMultiplierEffect final : public AfterHandScoredEffect {
public:
    HandRequirements Requirements;
    BaseAndMultiplier ScoreIncrease;
    BaseAndMultiplier MultiplierIncrease;

    static void Describe(Schema<ModifyScoreAndMultiplierEffect>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};

class MultipleAfterHandScoredEffect final : public AfterHandScoredEffect {
public:
    std::vector<Inline<AfterHandScoredEffect>> Effects;

    static void Describe(Schema<MultipleAfterHandScoredEffect>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};

/// Raises the hand's score and multiplier for each matching card that the player owns.
class ScoreAndMultiplierPerCardInDeckEffect final : public AfterHandScoredEffect {
public:
    Inline<CardCriteria> cardCriteria;
    BaseAndMultiplier ScoreIncrease;
    BaseAndMultiplier MultiplierIncrease;

    static void Describe(Schema<ScoreAndMultiplierPerCardInDeckEffect>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};

/// Applies a scoring rule that scales with money, health, cards or plays.
class ScorePerX final : public AfterHandScoredEffect {
public:
    Inline<ModifyScoringPerX> ScoringEffect;

    static void Describe(Schema<ScorePerX>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};

/// Performs effects on the joker after a hand that meets the requirements.
class TriggerGameEffectOnScored final : public AfterHandScoredEffect {
public:
    HandRequirements Requirements;
    CardGameEffects onScored;

    static void Describe(Schema<TriggerGameEffectOnScored>& type);
    Routine AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const override;
};
