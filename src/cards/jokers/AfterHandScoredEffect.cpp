/*
 * Plays out what a joker does after a hand, once Joker::Trigger has scored the joker's own
 * numbers. Each AfterHandScored hook is awaited to its end, so its changes are in place before the
 * caller goes on. Some effects raise the hand's totals through IncreaseHand, some write new
 * numbers into the joker's own data, and others perform game effects on the joker or the played
 * cards. The copying and the multiple effect do nothing themselves and pass joker and hand on to
 * other effects.
 */
#include "cards/jokers/AfterHandScoredEffect.h"

#include "cards/effects/CardCriteria.h"
#include "cards/effects/ScoringSteps.h"
#include "cards/hands/PlayedHandCriteria.h"
#include "cards/jokers/Copying.h"
#include "cards/jokers/JokerScoringModification.h"
#include "cards/rules/ModifyScoringEffect.h"
#include "engine/audio/AudioClip.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"
#include "run/match/CurrentHandData.h"

namespace {

// The flat multiplier is neutral at 0 and the factor at 1, so these are the values that TextUnless
// is told to leave out.
std::string NumbersText(float value, float flatMultiplier, float factor) {
    return Format("<color=blue>{0}</color> <color=red>{1}{2}</color>", value, TextUnless(0, "+{0}", flatMultiplier),
                  TextUnless(1, "x{0}", factor));
}

// BonusMultiplier holds only the part above one, so a stored 0.5 is written as the factor 1.5.
std::string NumbersText(const CardData& data) {
    return NumbersText(data.Value(), data.AdditionalFlatMultiplier, data.BonusMultiplier + 1);
}

} // namespace

void CopyAfterHandScoredEffect::Describe(Schema<CopyAfterHandScoredEffect>& type) {
    type.Field("SpotsToTheRight", &CopyAfterHandScoredEffect::SpotsToTheRight);
}

// The copied effect gets this joker, so its gains land here and not on the neighbour. Offsets
// inside it also count from here: if the right neighbour holds a MultipleAfterHandScoredEffect
// with a copy of offset 1 in it, that copy finds the same neighbour again, and the CopyInProgress
// check in RunCopied ends the round.
Routine CopyAfterHandScoredEffect::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    return RunCopied<CopyAfterHandScoredEffect>(SpotsToTheRight, &JokerDefinition::AfterHandScoredEffect,
                                                &AfterHandScoredEffect::AfterHandScored, joker, hand);
}

void GameEffectForEachCardPlayed::Describe(Schema<GameEffectForEachCardPlayed>& type) {
    type.Field("Requirements", &GameEffectForEachCardPlayed::Requirements);
    type.Field("EffectsOnJoker", &GameEffectForEachCardPlayed::EffectsOnJoker);
    type.Field("EffectsOnCard", &GameEffectForEachCardPlayed::EffectsOnCard);
}

// The requirements are applied before SitsOut, which writes to the log, so a disabled joker is
// logged only when a card would have set it off. The effects on the joker run once for each
// remaining card, three times for three cards, even if the card itself has broken.
Routine GameEffectForEachCardPlayed::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    const CardList cards = Narrowed(Requirements, hand->MatchManager, hand->playedCards);
    if (cards.empty() || joker->SitsOut(*this)) co_return;
    for (const Ref<Card>& card : cards) {
        co_await PerformEffects(EffectsOnJoker, hand->MatchManager, joker);
        // A card that broke as it scored was still played, but nothing more can happen to it.
        if (card && !card->IsDestroying()) co_await PerformEffects(EffectsOnCard, hand->MatchManager, card, card);
    }
}

void Describe(Schema<ModifyJokerBaseScoreAndMultiplierEffect::ModifyMethod>& type) {
    using enum ModifyJokerBaseScoreAndMultiplierEffect::ModifyMethod;
    type.Enumerator("OnceEachPlay", OnceEachPlay);
    type.Enumerator("PerCardThatMeetsCriteriaInDeck", PerCardThatMeetsCriteriaInDeck);
}

void ModifyJokerBaseScoreAndMultiplierEffect::Describe(Schema<ModifyJokerBaseScoreAndMultiplierEffect>& type) {
    type.Base<ClampedIncrease>();
    type.Field("method", &ModifyJokerBaseScoreAndMultiplierEffect::method);
    type.Field("criteriaForCardsInDeck", &ModifyJokerBaseScoreAndMultiplierEffect::criteriaForCardsInDeck);
    type.Field("Requirements", &ModifyJokerBaseScoreAndMultiplierEffect::Requirements);
    type.Field("triggerAudio", &ModifyJokerBaseScoreAndMultiplierEffect::triggerAudio);
}

Routine ModifyJokerBaseScoreAndMultiplierEffect::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    // A joker that mirrors its neighbour's values already shows the neighbour's growth. Growing as
    // well would count it twice: 2 mirrored plus 2 of its own.
    if (CopyJokerScoreValues::Governs(joker) || !AreMet(Requirements, hand->MatchManager, hand->playedCards)) co_return;
    const bool grew = method == ModifyMethod::OnceEachPlay ? GrowOnce(joker) : GrowPerCardInDeck(joker);
    if (grew) co_await joker->Visual->OnTrigger(triggerAudio);
}

// Trigger took its snapshot of the numbers before this runs, so the growth first counts in the
// next hand.
bool ModifyJokerBaseScoreAndMultiplierEffect::GrowOnce(const Ref<Joker>& joker) const {
    const CardData data = Grown(joker->Data());
    Log::Info("{0} after play triggered. New values: {1}", joker->Name(), NumbersText(data));
    joker->SetCardData(data, joker->Name());
    return true;
}

// Counts over the owned deck, not the played cards. With 2 score and 1 flat multiplier per card
// and no limit reached, a count of 3 adds 6 score and sets the flat multiplier to 3. A count of 4
// in the next hand brings the added score to 14 but the multiplier only to 4.
bool ModifyJokerBaseScoreAndMultiplierEffect::GrowPerCardInDeck(const Ref<Joker>& joker) const {
    const int count = CountMatching(criteriaForCardsInDeck, joker->GameManager->OwnedDeck);
    // Only the score builds up from hand to hand; the multipliers follow this hand's count.
    CardData data = joker->Data();
    data.AdditionalFlatMultiplier = data.BonusMultiplier = 0;
    data = Grown(data, count);
    Log::Info("{0} counted {1} cards. Setting new values: {2}", joker->Name(), count, NumbersText(data));
    joker->SetCardData(data, joker->Name());
    // A count of zero has still stored the cleared multipliers, but there is no growth for the
    // visual to show.
    return count > 0;
}

void ModifyScoreAndMultiplierEffect::Describe(Schema<ModifyScoreAndMultiplierEffect>& type) {
    type.Field("Requirements", &ModifyScoreAndMultiplierEffect::Requirements);
    type.Field("ScoreIncrease", &ModifyScoreAndMultiplierEffect::ScoreIncrease);
    type.Field("MultiplierIncrease", &ModifyScoreAndMultiplierEffect::MultiplierIncrease);
}

Routine ModifyScoreAndMultiplierEffect::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    // AreMet stands first because SitsOut logs: a hand that fails the requirements leaves no
    // message about a disabled joker.
    if (!AreMet(Requirements, hand->MatchManager, hand->playedCards) || joker->SitsOut(*this)) co_return;
    Log::Info("Triggered {0} AfterHandScoredEffect", joker);
    co_await IncreaseHand(hand, joker, ScoreIncrease, MultiplierIncrease);
}

void MultipleAfterHandScoredEffect::Describe(Schema<MultipleAfterHandScoredEffect>& type) {
    type.Field("Effects", &MultipleAfterHandScoredEffect::Effects);
}

// Runs the effects strictly in list order, each one finished before the next begins, so a later
// effect sees what an earlier one changed.
Routine MultipleAfterHandScoredEffect::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    for (const auto& effect : Effects) co_await effect->AfterHandScored(joker, hand);
}

void ScoreAndMultiplierPerCardInDeckEffect::Describe(Schema<ScoreAndMultiplierPerCardInDeckEffect>& type) {
    type.Field("cardCriteria", &ScoreAndMultiplierPerCardInDeckEffect::cardCriteria);
    type.Field("ScoreIncrease", &ScoreAndMultiplierPerCardInDeckEffect::ScoreIncrease);
    type.Field("MultiplierIncrease", &ScoreAndMultiplierPerCardInDeckEffect::MultiplierIncrease);
}

Routine ScoreAndMultiplierPerCardInDeckEffect::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    const int count = CountMatching(cardCriteria, joker->GameManager->OwnedDeck);
    BaseAndMultiplier score, multiplier;
    // Adds the increase once per card, so three matches with a base of 10 and no multiplier come
    // to 30. Without a match the totals keep their defaults. In the multiplier total, baseValue is
    // the flat part and multiplier the factor.
    for (int i = 0; i < count; ++i) {
        score.Add(ScoreIncrease);
        multiplier.Add(MultiplierIncrease);
    }
    Log::Info("{0} counted {1} cards. Total values: {2}", joker->Name(), count,
              NumbersText(score.Value(), multiplier.baseValue, multiplier.multiplier));
    co_await IncreaseHand(hand, joker, score, multiplier);
}

// The field is required because AfterHandScored uses it without a null check.
void ScorePerX::Describe(Schema<ScorePerX>& type) { type.Field("ScoringEffect", &ScorePerX::ScoringEffect).Required(); }

Routine ScorePerX::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    return ScoringEffect->ModifyPlayedHand(hand, joker);
}

void TriggerGameEffectOnScored::Describe(Schema<TriggerGameEffectOnScored>& type) {
    type.Field("Requirements", &TriggerGameEffectOnScored::Requirements);
    type.Field("onScored", &TriggerGameEffectOnScored::onScored);
}

// Looks at the hand as a whole, so the effects run once however many cards match, unlike
// GameEffectForEachCardPlayed.
Routine TriggerGameEffectOnScored::AfterHandScored(Ref<Joker> joker, Ref<CurrentHandData> hand) const {
    if (!AreMet(Requirements, hand->MatchManager, hand->playedCards) || joker->SitsOut(*this)) co_return;
    co_await PerformEffects(onScored, hand->MatchManager, joker);
}
