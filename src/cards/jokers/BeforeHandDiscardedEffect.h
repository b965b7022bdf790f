#pragma once

#include "cards/effects/CardGameEffect.h"
#include "cards/rules/Requirements.h"

class Joker;

/// What a joker does when the player discards, while the cards are still in the hand.
class BeforeHandDiscardedEffect : public Polymorphic {
public:
    virtual Routine BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match, CardList cardsToDiscard) const = 0;
};

/// Runs a neighbour's effect as this joker's own.
class CopyBeforeHandDiscardedEffect final : public BeforeHandDiscardedEffect {
public:
    int SpotsToTheRight = 1;

    static void Describe(Schema<CopyBeforeHandDiscardedEffect>& type);
    Routine BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match, CardList cardsToDiscard) const override;
};

/// Performs effects for each discarded card that the requirements leave.
class GameEffectForEachCardDiscarded final : public BeforeHandDiscardedEffect {
public:
    HandRequirements Requirements;
    CardGameEffects EffectsOnJoker;
    CardGameEffects EffectsOnCard;

    static void Describe(Schema<GameEffectForEachCardDiscarded>& type);
    Routine BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match, CardList cardsToDiscard) const override;
};

class MultipleBeforeHandDiscardedEffect final : public BeforeHandDiscardedEffect {
public:
    std::vector<Inline<BeforeHandDiscardedEffect>> Effects;

    static void Describe(Schema<MultipleBeforeHandDiscardedEffect>& type);
    Routine BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match, CardList cardsToDiscard) const override;
};

/// Performs effects on the joker for a discard that meets the requirements.
class TriggerGameEffectOnDiscarded final : public BeforeHandDiscardedEffect {
public:
    HandRequirements Requirements;
    CardGameEffects onDiscarded;

    static void Describe(Schema<TriggerGameEffectOnDiscarded>& type);
    Routine BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match, CardList cardsToDiscard) const override;
};
