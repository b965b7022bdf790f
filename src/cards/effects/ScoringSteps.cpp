/*
 * Applies numbers to the hand being scored, one step at a time, and builds the texts that describe
 * them. Each step updates the hand first and then waits for its popup, so the steps play one after
 * another.
 */
#include "cards/effects/ScoringSteps.h"

#include "cards/Card.h"
#include "engine/core/Format.h"
#include "run/match/CurrentHandData.h"

ScoredNumbers ScoredNumbers::Of(const CardData& data) {
    return {data.Value(), data.AdditionalFlatMultiplier, data.BonusMultiplier};
}

std::string ScoredNumbers::ToString() const {
    // Value and flat bonus are silent at 0, but the last figure is the full factor, which is
    // silent at 1.
    return TextUnless(0, " <color=blue>+{0}</color>", Value) +
           TextUnless(0, " <color=red>+{0}</color>", FlatMultiplier) +
           TextUnless(1, " <color=red>x{0}</color>", BonusMultiplier + 1);
}

Routine ScoreNumbers(Ref<Card> card, Ref<CurrentHandData> hand, ScoredNumbers numbers, Ref<AudioClip> audio) {
    if (numbers.Value != 0) {
        const float whole = std::floor(numbers.Value);
        hand->UpdateScore(hand->Score() + whole);
        co_await card->OnTrigger(Format("+{0}", ToInt<std::int64_t>(whole)), ScorePopupColor, audio);
    }
    if (numbers.FlatMultiplier != 0) {
        hand->UpdateMultiplier(hand->Multiplier() + numbers.FlatMultiplier);
        co_await card->OnTrigger(Format("+{0}", numbers.FlatMultiplier), MultiplierPopupColor, audio);
    }
    // Multiplying comes after adding, and the order matters: a multiplier of 4 with +2 and a bonus
    // of 0.5 ends at 6 * 1.5 = 9, not at 4 * 1.5 + 2 = 8.
    if (numbers.BonusMultiplier != 0) {
        const float factor = numbers.BonusMultiplier + 1;
        hand->UpdateMultiplier(hand->Multiplier() * factor);
        co_await card->OnTrigger(Format("x{0}", factor), MultiplierPopupColor, audio);
    }
}

Routine IncreaseHand(Ref<CurrentHandData> hand, Ref<ITriggeredVisual> visual, BaseAndMultiplier score,
                     BaseAndMultiplier multiplier, std::function<Routine()> beside) {
    if (!score.IsDefault()) co_await hand->UpdateScore(visual, score, beside);
    if (!multiplier.IsDefault()) co_await hand->UpdateMultiplier(visual, multiplier, beside);
}

std::string TextUnless(float neutral, std::string_view pattern, float value) {
    return value == neutral ? std::string() : Format(pattern, value);
}
