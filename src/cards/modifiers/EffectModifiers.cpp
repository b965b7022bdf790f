/*
 * Connects the moments in a card's life, such as scoring, being discarded or staying in hand, to
 * the effect lists authored on its modifiers. Each hook picks one list and returns the routine
 * that works through it. Two kinds go through the shared `PerformEffects`, and the custom kind
 * through a local helper that does not wait between effects.
 */
#include "cards/modifiers/EffectModifiers.h"

#include "cards/effects/custom/CustomGameEffect.h"
#include "run/match/MatchManager.h"

namespace {

// The effects belong to a modifier, an asset, which outlives every routine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine DoEffects(const std::vector<Inline<CustomGameEffect>>& effects, Ref<MatchManager> match, Ref<Card> card) {
    for (const auto& effect : effects) effect->DoEffect(match->GameManager(), card);
    // Nothing here waits; this line is what makes the function a coroutine. An empty list simply
    // ends at once.
    co_return;
}

} // namespace

void GameEffectInHand::Describe(Schema<GameEffectInHand>& type) {
    type.Base<CardModifier>();
    type.Field("onBeforePlay", &GameEffectInHand::onBeforePlay);
    type.Field("onAfterMatch", &GameEffectInHand::onAfterMatch);
}

Routine GameEffectInHand::OnAfterMatchInHand(Ref<MatchManager> match, Ref<Card> card) const {
    return PerformEffects(onAfterMatch, match, card);
}

// The list named `onBeforePlay` is the one that answers this hook, for a card that stays behind
// while others are played.
Routine GameEffectInHand::OnCardInHandDuringPlay(Ref<MatchManager> match, Ref<Card> card) const {
    return PerformEffects(onBeforePlay, match, card);
}

void TriggerGameEffects::Describe(Schema<TriggerGameEffects>& type) {
    type.Base<CardModifier>();
    type.Field("onDiscard", &TriggerGameEffects::onDiscard);
    type.Field("onScored", &TriggerGameEffects::onScored);
}

Routine TriggerGameEffects::OnDiscard(Ref<MatchManager> match, Ref<Card> card) const {
    return PerformEffects(onDiscard, match, card);
}

Routine TriggerGameEffects::OnCardTriggered(Ref<MatchManager> match, Ref<Card> card) const {
    return PerformEffects(onScored, match, card);
}

void TriggerCustomGameEffects::Describe(Schema<TriggerCustomGameEffects>& type) {
    type.Base<CardModifier>();
    type.Field("onDiscard", &TriggerCustomGameEffects::onDiscard);
    type.Field("onScored", &TriggerCustomGameEffects::onScored);
}

Routine TriggerCustomGameEffects::OnDiscard(Ref<MatchManager> match, Ref<Card> card) const {
    // `DoEffects` keeps only a reference to the list, so it must be given the member itself: a
    // local copy would be gone once this method returns.
    return DoEffects(onDiscard, match, card);
}

Routine TriggerCustomGameEffects::OnCardTriggered(Ref<MatchManager> match, Ref<Card> card) const {
    return DoEffects(onScored, match, card);
}
