#pragma once

#include "cards/effects/CardGameEffect.h"
#include "utilities/ChoosableElement.h"
#include "utilities/WeightedList.h"

/// May destroy the card. One that is scoring finishes its trigger first, and with `AfterRetrigger` its retriggers too.
class DestroyCard final : public CardGameEffect {
public:
    float chance = 1;
    bool AfterRetrigger = false;

    static void Describe(Schema<DestroyCard>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;
};

/// Performs one effect out of several. An empty entry is the chance that nothing happens.
class RandomCardGameEffect final : public CardGameEffect {
public:
    WeightedList<NullableChoosableElement<CardGameEffect>> PossibleEffects;

    static void Describe(Schema<RandomCardGameEffect>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
};
