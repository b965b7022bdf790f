#pragma once

#include "cards/effects/CardGameEffect.h"
#include "cards/effects/ClampedIncrease.h"

class AudioClip;

/// Puts the card's numbers towards the next hand that is played.
class AddCardScoreToBaseScore final : public CardGameEffect {
public:
    Ref<AudioClip> triggerAudio;
    /// Has the card score in full instead, with the jokers' answers and its retriggers.
    bool triggerScoringTriggers = false;

    static void Describe(Schema<AddCardScoreToBaseScore>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
};

/// Changes the card's own numbers for good.
class ModifyCardValues final : public CardGameEffect, public ClampedIncrease {
public:
    bool showVisual = true;
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<ModifyCardValues>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;
};

/// Changes the hand that is being scored, and nothing that lasts. It always shows its popups.
class ModifyCurrentScoringEffect final : public CardGameEffect {
public:
    int Score = 0;
    float AdditionalFlatMultiplier = 0;
    float BonusMultiplier = 0;
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<ModifyCurrentScoringEffect>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
    std::string ToString() const override;
};
