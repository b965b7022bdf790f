/*
 * Two of these modifiers write their numbers into the card's `CardData` when they are applied and
 * take them out again by the inverse arithmetic when removed. Their fields must therefore hold the
 * same values at both moments. `ModifyScoreWhileInHand` leaves the card's data alone and scores
 * its numbers in a routine instead.
 */
#include "cards/modifiers/ScoringModifiers.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/effects/ScoringSteps.h"
#include "engine/audio/AudioClip.h"

void StoneCard::Describe(Schema<StoneCard>& type) {
    type.Base<CardModifier>();
    type.Field("AdditionalFlatScore", &StoneCard::AdditionalFlatScore);
    type.Field("AdditionalFlatMult", &StoneCard::AdditionalFlatMult);
    type.Field("AdditionalBonusMult", &StoneCard::AdditionalBonusMult);
}

void StoneCard::Apply(const Ref<Card>& card) const {
    CardModifier::Apply(card);
    ShiftNumbers(card, 1, true);
}

void StoneCard::Remove(const Ref<Card>& card) const {
    CardModifier::Remove(card);
    // The flag is worked out from the card's modifiers and not just cleared, so another `INoRank`
    // modifier keeps the rank score ignored. `StoneCard` is itself `INoRank`, so the flag can only
    // clear once this one has left the list.
    ShiftNumbers(card, -1, std::ranges::any_of(card->CardModifiers(), &Ref<CardModifier>::Is<INoRank>));
}

// Serves both directions: a `sign` of 1 adds the three numbers and -1 subtracts the same amounts.
// The flag is set outright, so the caller has to pass its final state.
void StoneCard::ShiftNumbers(const Ref<Card>& card, float sign, bool ignoreRankScore) const {
    CardData data = card->Data();
    data.BonusValue += sign * static_cast<float>(AdditionalFlatScore);
    data.AdditionalFlatMultiplier += sign * AdditionalFlatMult;
    data.BonusMultiplier += sign * AdditionalBonusMult;
    data.ignoreRankScore = ignoreRankScore;
    card->SetCardData(data, Name());
    card->OnCardDataChanged();
}

void ModifyScoringCardModifier::Describe(Schema<ModifyScoringCardModifier>& type) {
    type.Base<CardModifier>();
    type.Field("ScoreModifier", &ModifyScoringCardModifier::ScoreModifier);
    type.Field("MultiplierModifier", &ModifyScoringCardModifier::MultiplierModifier);
}

void ModifyScoringCardModifier::Apply(const Ref<Card>& card) const {
    CardModifier::Apply(card);
    CardData data = card->Data();
    data.ModifyScore(ScoreModifier);
    data.AdditionalFlatMultiplier += MultiplierModifier.baseValue;
    // `BonusMultiplier` is kept as the excess over 1, so 1 is added before the factor is applied
    // and taken off after. A bonus of 0.5 with a multiplier of 2 becomes 1.5 * 2 - 1 = 2.
    data.BonusMultiplier = (data.BonusMultiplier + 1) * MultiplierModifier.multiplier - 1;
    card->SetCardData(data, Name());
}

void ModifyScoringCardModifier::Remove(const Ref<Card>& card) const {
    CardModifier::Remove(card);
    CardData data = card->Data();
    data.ModifyScore(ScoreModifier.Inverse());
    data.AdditionalFlatMultiplier -= MultiplierModifier.baseValue;
    // Undoes the step in `Apply`: 2 goes back to (2 + 1) / 2 - 1 = 0.5. This needs a multiplier
    // other than 0.
    data.BonusMultiplier = (data.BonusMultiplier + 1) / MultiplierModifier.multiplier - 1;
    card->SetCardData(data, Name());
}

void ModifyScoreWhileInHand::Describe(Schema<ModifyScoreWhileInHand>& type) {
    type.Base<CardModifier>();
    type.Field("Score", &ModifyScoreWhileInHand::Score);
    type.Field("AdditionalFlatMultiplier", &ModifyScoreWhileInHand::AdditionalFlatMultiplier);
    type.Field("BonusMultiplier", &ModifyScoreWhileInHand::BonusMultiplier);
    type.Field("triggerAudio", &ModifyScoreWhileInHand::triggerAudio);
    // Gives the whole factor instead of the stored excess over 1: a `BonusMultiplier` of 0.5 reads
    // as 1.5.
    type.Property("Factor", [](const ModifyScoreWhileInHand& modifier) { return modifier.BonusMultiplier + 1; });
}

// The hand and card are taken by value because a coroutine outlives its caller's arguments while
// it is suspended. The log line comes only after the scoring has finished.
Routine ModifyScoreWhileInHand::OnBeforeScoring(Ref<CurrentHandData> hand, Ref<Card> card) const {
    const ScoredNumbers numbers{static_cast<float>(Score), AdditionalFlatMultiplier, BonusMultiplier};
    co_await ScoreNumbers(card, hand, numbers, triggerAudio);
    Log::Info("OnBeforeScoring: {0}{1}", *this, numbers);
}
