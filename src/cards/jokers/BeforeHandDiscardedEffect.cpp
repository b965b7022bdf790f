/*
 * Plays out what jokers do about a discard, given the match and the cards that are about to go.
 * The effects either act once for the whole discard or go through the cards that their
 * requirements leave. The copying and the multiple effect pass the same three arguments on to
 * other effects.
 */
#include "cards/jokers/BeforeHandDiscardedEffect.h"

#include "cards/hands/PlayedHandCriteria.h"
#include "cards/jokers/Copying.h"

void CopyBeforeHandDiscardedEffect::Describe(Schema<CopyBeforeHandDiscardedEffect>& type) {
    type.Field("SpotsToTheRight", &CopyBeforeHandDiscardedEffect::SpotsToTheRight);
}

// The neighbour's effect runs with this joker in its place and with the same cards, so whatever it
// does to its joker happens to the copier.
Routine CopyBeforeHandDiscardedEffect::BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match,
                                                           CardList cardsToDiscard) const {
    return RunCopied<CopyBeforeHandDiscardedEffect>(SpotsToTheRight, &JokerDefinition::BeforeHandDiscardedEffect,
                                                    &BeforeHandDiscardedEffect::BeforeHandDiscarded, joker, match,
                                                    cardsToDiscard);
}

void GameEffectForEachCardDiscarded::Describe(Schema<GameEffectForEachCardDiscarded>& type) {
    type.Field("Requirements", &GameEffectForEachCardDiscarded::Requirements);
    type.Field("EffectsOnJoker", &GameEffectForEachCardDiscarded::EffectsOnJoker);
    type.Field("EffectsOnCard", &GameEffectForEachCardDiscarded::EffectsOnCard);
}

// Each side is handed the other as the second card: the joker's effects learn which card is
// discarded, and the card's effects which joker acts on them. For two remaining cards the order is
// joker, first card, joker, second card.
Routine GameEffectForEachCardDiscarded::BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match,
                                                            CardList cardsToDiscard) const {
    const CardList cards = Narrowed(Requirements, match, cardsToDiscard);
    if (cards.empty() || joker->SitsOut(*this)) co_return;
    for (const Ref<Card>& card : cards) {
        co_await PerformEffects(EffectsOnJoker, match, joker, card);
        // Tested only now, because the joker's effects were awaited in between and the card may be
        // gone since.
        if (card) co_await PerformEffects(EffectsOnCard, match, card, joker);
    }
}

void MultipleBeforeHandDiscardedEffect::Describe(Schema<MultipleBeforeHandDiscardedEffect>& type) {
    type.Field("Effects", &MultipleBeforeHandDiscardedEffect::Effects);
}

Routine MultipleBeforeHandDiscardedEffect::BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match,
                                                               CardList cardsToDiscard) const {
    for (const auto& effect : Effects) co_await effect->BeforeHandDiscarded(joker, match, cardsToDiscard);
}

void TriggerGameEffectOnDiscarded::Describe(Schema<TriggerGameEffectOnDiscarded>& type) {
    type.Field("Requirements", &TriggerGameEffectOnDiscarded::Requirements);
    type.Field("onDiscarded", &TriggerGameEffectOnDiscarded::onDiscarded);
}

// Judges the discard as a whole and acts once on the joker. A failed requirement ends it before
// SitsOut can log anything.
Routine TriggerGameEffectOnDiscarded::BeforeHandDiscarded(Ref<Joker> joker, Ref<MatchManager> match,
                                                          CardList cardsToDiscard) const {
    if (!AreMet(Requirements, match, cardsToDiscard) || joker->SitsOut(*this)) co_return;
    co_await PerformEffects(onDiscarded, match, joker);
}
