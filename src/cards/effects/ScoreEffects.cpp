/*
 * Runs three kinds of score change that differ in how long they last: totals kept on the match for
 * the next round, the card's own stored data, and the hand being scored right now. Each effect
 * lists its fields for the schema and does its work in a coroutine, which pauses while a popup
 * plays. The bonus multiplier is stored as the factor minus 1 in all three, so 0 leaves a
 * multiplier alone and 1 is added before anything is multiplied.
 */
#include "cards/effects/ScoreEffects.h"

#include "cards/Card.h"
#include "cards/effects/ScoringSteps.h"
#include "cards/jokers/JokerScoringModification.h"
#include "engine/audio/AudioClip.h"
#include "run/match/MatchManager.h"

void AddCardScoreToBaseScore::Describe(Schema<AddCardScoreToBaseScore>& type) {
    type.Field("triggerAudio", &AddCardScoreToBaseScore::triggerAudio);
    type.Field("triggerScoringTriggers", &AddCardScoreToBaseScore::triggerScoringTriggers);
}

Routine AddCardScoreToBaseScore::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool triggerVisual) const {
    Log::Info("{0} {1}", card, *this);
    if (triggerScoringTriggers) {
        // Without a hand there is nothing to trigger. The routine ends here in either case, so
        // this mode does not itself add to the totals for the next round.
        if (match->HandData()) co_await match->TriggerCard(card, match->HandData(), false);
        co_return;
    }

    // Fractions are dropped downwards before the value is added: 7.9 counts as 7.
    const float value = std::floor(card->TotalScore());
    const float flat = card->AdditionalFlatMultiplier();
    const float factor = card->BonusMultiplier() + 1;
    // The totals change before the popup is awaited, and whether or not it is shown, so
    // `triggerVisual` decides only about the display.
    match->AdditionalBaseScoreForNextRound += value;
    match->AdditionalBaseMultiplierForNextRound += flat;
    // Factors must multiply, but the field holds the factor minus 1, so 1 is added first and taken
    // off afterwards. A stored 0.5 and a card factor of 2 give 1.5 * 2 - 1 = 2, which stands for
    // x3.
    match->AdditionalBonusMultiplierForNextRound = (match->AdditionalBonusMultiplierForNextRound + 1) * factor - 1;
    match->UpdatePendingTextForCriteria({}, 0);

    constexpr auto popup = "<color=#77FFFEFF>{0:+#;-#;}</color><color=red>{1: +#.##; -#.##;''}</color></color>"
                           "<color=red>{2: x#.##; x-#.##;''}</color>";
    if (triggerVisual) co_await card->OnTrigger(Format(popup, value, flat, factor), Color::White(), triggerAudio);
}

void ModifyCardValues::Describe(Schema<ModifyCardValues>& type) {
    type.Base<ClampedIncrease>();
    type.Field("showVisual", &ModifyCardValues::showVisual);
    type.Field("triggerAudio", &ModifyCardValues::triggerAudio);
}

Routine ModifyCardValues::PerformEffect(Ref<MatchManager>, Ref<Card> card, bool triggerVisual) const {
    // A card governed by `CopyJokerScoreValues` is left before the log, the popup and the change,
    // so its data stays as it was.
    if (CopyJokerScoreValues::Governs(card)) co_return;

    // Both sets of numbers serve only the log and the popup. The card itself does not change until
    // the last statement.
    const ScoredNumbers before = ScoredNumbers::Of(card->Data());
    const ScoredNumbers after = ScoredNumbers::Of(Grown(card->Data()));
    Log::Info("Performed ModifyCardValues of {0}. New values: <color=blue>{1} -> {2}</color> <color=red>{3}{4}</color>",
              card, before.Value, after.Value, TextUnless(0, "+{0}", after.FlatMultiplier),
              TextUnless(1, " x{0}", after.BonusMultiplier + 1));

    if (triggerVisual && showVisual) {
        // The popup shows the difference and not the new total: a value that grows from 10 to 15
        // reads +5.
        const std::string change =
            Format("<color=blue>{0: +#; -#;''}</color><color=red>{1: +#.##; -#.##;''}</color></color>"
                   "<color=red>{2: x#.##; x-#.##;''}</color>",
                   after.Value - before.Value, after.FlatMultiplier - before.FlatMultiplier,
                   after.BonusMultiplier - before.BonusMultiplier);
        co_await card->OnTrigger(change, Color::White(), triggerAudio);
    }
    // Worked out anew, because something else may have changed the card while the popup was up.
    card->SetCardData(Grown(card->Data()), card->Name());
}

std::string ModifyCardValues::ToString() const {
    return CardGameEffect::ToString() +
           Format(
               " <color=blue>{0: +#; -#;''}{1: x#; x-#;''}</color><color=red>{2: +#.####; -#.####;''}</color></color>"
               "<color=red>{3: x#.####; x-#.####;''}</color>",
               ScoreIncrease.baseValue, ScoreIncrease.multiplier, FlatMultiplierIncrease, BonusMultiplierIncrease);
}

void ModifyCurrentScoringEffect::Describe(Schema<ModifyCurrentScoringEffect>& type) {
    type.Field("Score", &ModifyCurrentScoringEffect::Score);
    type.Field("AdditionalFlatMultiplier", &ModifyCurrentScoringEffect::AdditionalFlatMultiplier);
    type.Field("BonusMultiplier", &ModifyCurrentScoringEffect::BonusMultiplier);
    type.Field("triggerAudio", &ModifyCurrentScoringEffect::triggerAudio);
    // Derived from the stored bonus and not a field of its own: a bonus of 0.5 gives a factor of
    // 1.5.
    type.Property("Factor", [](const ModifyCurrentScoringEffect& effect) { return effect.BonusMultiplier + 1; });
}

Routine ModifyCurrentScoringEffect::PerformEffect(Ref<MatchManager> match, Ref<Card> card, bool) const {
    // The steps below write to the match's current hand, so outside scoring the effect logs an
    // error and changes nothing.
    if (!match->CurrentlyScoring()) {
        Log::Error("Can't Modify Score, not in scoring phase");
        co_return;
    }
    const ScoredNumbers numbers{static_cast<float>(Score), AdditionalFlatMultiplier, BonusMultiplier};
    co_await ScoreNumbers(card, match->HandData(), numbers, triggerAudio);
    Log::Info("{0} ModifyCurrentScoringEffect:{1}", card, numbers);
}

std::string ModifyCurrentScoringEffect::ToString() const {
    return CardGameEffect::ToString() +
           Format(" <color=blue>{0: +#; -#;''}</color><color=red>{1: +#.####; -#.####;''}</color></color>"
                  "<color=red>{2: x#.####; x-#.####;''}</color>",
                  Score, AdditionalFlatMultiplier, BonusMultiplier);
}
