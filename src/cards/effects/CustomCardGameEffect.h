#pragma once

#include "cards/effects/CardGameEffect.h"

class AudioClip;
class CustomGameEffect;

/// Lets a card do anything that a spell can, with itself as the source.
class CustomCardGameEffect final : public CardGameEffect {
public:
    Inline<CustomGameEffect> effect;
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<CustomCardGameEffect>& type);
    Routine PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const override;
};
