#pragma once

#include "cards/effects/CardGameEffect.h"
#include "cards/modifiers/CardModifier.h"

class CustomGameEffect;

/// Performs effects while its card stays in the hand.
class GameEffectInHand final : public CardModifier, public ICardInHandAfterMatch, public ICardInHandDuringPlay {
public:
    CardGameEffects onBeforePlay;
    CardGameEffects onAfterMatch;

    static void Describe(Schema<GameEffectInHand>& type);
    Routine OnAfterMatchInHand(Ref<MatchManager> match, Ref<Card> card) const override;
    Routine OnCardInHandDuringPlay(Ref<MatchManager> match, Ref<Card> card) const override;
};

/// Performs effects, one after another, when its card scores or is discarded.
class TriggerGameEffects final : public CardModifier, public IOnCardDiscarded, public IOnCardTriggered {
public:
    CardGameEffects onDiscard;
    CardGameEffects onScored;

    static void Describe(Schema<TriggerGameEffects>& type);
    Routine OnDiscard(Ref<MatchManager> match, Ref<Card> card) const override;
    Routine OnCardTriggered(Ref<MatchManager> match, Ref<Card> card) const override;
};

/// Does custom effects, all at once, when its card scores or is discarded.
class TriggerCustomGameEffects final : public CardModifier, public IOnCardDiscarded, public IOnCardTriggered {
public:
    std::vector<Inline<CustomGameEffect>> onDiscard;
    std::vector<Inline<CustomGameEffect>> onScored;

    static void Describe(Schema<TriggerCustomGameEffects>& type);
    Routine OnDiscard(Ref<MatchManager> match, Ref<Card> card) const override;
    Routine OnCardTriggered(Ref<MatchManager> match, Ref<Card> card) const override;
};
