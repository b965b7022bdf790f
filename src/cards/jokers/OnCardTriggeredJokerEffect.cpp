/*
 * Answers a scored card with a joker's effects: raising the hand's numbers, performing game
 * effects or queueing more scorings of the card. Two of the kinds share one filter over suit,
 * rank, face and criteria, and stop before acting when it refuses the card or the joker sits out.
 * The retrigger kind has its own criteria and only fills a list in the card, while the copying
 * kind passes joker, card and hand on to a helper shared with other copying effects.
 */
#include "cards/jokers/OnCardTriggeredJokerEffect.h"

#include <algorithm>

#include "cards/definitions/Suit.h"
#include "cards/effects/CardCriteria.h"
#include "cards/effects/ScoringSteps.h"
#include "cards/jokers/Copying.h"
#include "engine/audio/AudioClip.h"
#include "presentation/cards/CardVisual.h"
#include "run/match/CurrentHandData.h"

void ScoredCardTest::Describe(Schema<ScoredCardTest>& type) {
    type.Field("RequiredSuits", &ScoredCardTest::RequiredSuits);
    type.Field("RequiredRanks", &ScoredCardTest::RequiredRanks);
    type.Field("RequireFaceCard", &ScoredCardTest::RequireFaceCard);
    type.Field("CardCriteria", &ScoredCardTest::CardCriteria);
}

// The tests are joined by "and", while the entries within a list are alternatives, and an empty
// list lets everything through. With `RequiredRanks` {2, 3} and no suits, a 3 of any suit passes
// and a 4 does not. The suit is read from the card's data, but the rank is its effective one.
bool ScoredCardTest::Accepts(const Ref<Card>& card) const {
    return (!RequireFaceCard || card->IsFaceCard) &&
           (RequiredSuits.empty() || std::ranges::count(RequiredSuits, card->Data().Suit) > 0) &&
           (RequiredRanks.empty() || std::ranges::count(RequiredRanks, card->EffectiveRank()) > 0) &&
           IsAbsentOrMet(CardCriteria, card);
}

void CopyOnCardTriggeredJokerEffect::Describe(Schema<CopyOnCardTriggeredJokerEffect>& type) {
    type.Field("SpotsToTheRight", &CopyOnCardTriggeredJokerEffect::SpotsToTheRight);
}

Routine CopyOnCardTriggeredJokerEffect::OnCardTriggered(Ref<Joker> joker, Ref<Card> card,
                                                        Ref<CurrentHandData> hand) const {
    return RunCopied<CopyOnCardTriggeredJokerEffect>(SpotsToTheRight, &JokerDefinition::OnCardScoredEffect,
                                                     &OnCardTriggeredJokerEffect::OnCardTriggered, joker, card, hand);
}

void GameEffectOnCardTriggeredEffect::Describe(Schema<GameEffectOnCardTriggeredEffect>& type) {
    type.Base<ScoredCardTest>();
    type.Field("EffectsOnJoker", &GameEffectOnCardTriggeredEffect::EffectsOnJoker);
    type.Field("EffectsOnCard", &GameEffectOnCardTriggeredEffect::EffectsOnCard);
}

Routine GameEffectOnCardTriggeredEffect::OnCardTriggered(Ref<Joker> joker, Ref<Card> card,
                                                         Ref<CurrentHandData> hand) const {
    // The filter comes first, so `SitsOut` is not even asked about a card that the effect does not
    // answer.
    if (!Accepts(card) || joker->SitsOut(*this)) co_return;
    // Waits for the effects on the card to finish before those on the joker start, so the latter
    // see what the former changed.
    co_await PerformEffects(EffectsOnCard, hand->MatchManager, card, joker);
    co_await PerformEffects(EffectsOnJoker, hand->MatchManager, joker);
}

void ModifyScoreAndMulitplierOfCardEffect::Describe(Schema<ModifyScoreAndMulitplierOfCardEffect>& type) {
    type.Base<ScoredCardTest>();
    type.Field("ScoreIncrease", &ModifyScoreAndMulitplierOfCardEffect::ScoreIncrease);
    type.Field("MultiplierIncrease", &ModifyScoreAndMulitplierOfCardEffect::MultiplierIncrease);
    type.Field("triggerAudio", &ModifyScoreAndMulitplierOfCardEffect::triggerAudio);
}

Routine ModifyScoreAndMulitplierOfCardEffect::OnCardTriggered(Ref<Joker> joker, Ref<Card> card,
                                                              Ref<CurrentHandData> hand) const {
    if (!Accepts(card) || joker->SitsOut(*this)) co_return;
    // 0 and 1 are the values that change nothing when added or multiplied, so they mark the parts
    // with nothing to report.
    Log::Info("Triggered {0} OnCardTriggeredEffect for card {1}{2}{3}{4}{5}", joker, card,
              TextUnless(0, " <color=blue>+{0}</color>", ScoreIncrease.baseValue),
              TextUnless(1, " <color=blue>x{0}</color>", ScoreIncrease.multiplier),
              TextUnless(0, " <color=red>+{0}</color>", MultiplierIncrease.baseValue),
              TextUnless(1, " <color=red>x{0}</color>", MultiplierIncrease.multiplier));
    // Handed over as a callback instead of being run here, which leaves the moment of the shake to
    // `IncreaseHand`. It holds its own reference to the joker.
    const auto shakeJoker = [this, joker] { return joker->Visual->OnTrigger(triggerAudio); };
    co_await IncreaseHand(hand, card, ScoreIncrease, MultiplierIncrease, shakeJoker);
}

void RetriggerPlayedCard::Describe(Schema<RetriggerPlayedCard>& type) {
    type.Field("criteriaNeededToRetrigger", &RetriggerPlayedCard::criteriaNeededToRetrigger);
    type.Field("NumberOfReTriggers", &RetriggerPlayedCard::NumberOfReTriggers);
}

Routine RetriggerPlayedCard::OnCardTriggered(Ref<Joker> joker, Ref<Card> card, Ref<CurrentHandData>) const {
    // Without the `ReTriggering` test, each repeated scoring would queue more of them and the card
    // might never finish.
    if (card->ReTriggering || !IsAbsentOrMet(criteriaNeededToRetrigger, card)) co_return;
    // One entry in the list stands for one more scoring, and carries the joker's animation for it.
    // Entries are appended, so several such jokers add up: one with 1 and one with 2 leave three.
    for (int i = 0; i < NumberOfReTriggers; ++i) card->ReTriggers.push_back(joker->Visual->OnTrigger());
    Log::Info("{0} adding {1} re-trigger: {2} ({3})", joker, NumberOfReTriggers, card, card->ReTriggers.size());
}
