#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routine.h"
#include "utilities/BaseAndMultiplier.h"

class AudioClip;
class Card;
class CurrentHandData;
class ITriggeredVisual;
struct CardData;

/// What a card, a joker or an effect scores. The factor is stored minus 1, as in `CardData`.
struct ScoredNumbers {
    float Value = 0;
    float FlatMultiplier = 0;
    float BonusMultiplier = 0;

    static ScoredNumbers Of(const CardData& data);
    /// For the log: a blank and a coloured figure for each number that is not 0.
    std::string ToString() const;
};

/// Adds to the score, adds to the multiplier, then multiplies the multiplier. Each step that changes anything shakes
/// the card and shows its popup there.
Routine ScoreNumbers(Ref<Card> card, Ref<CurrentHandData> hand, ScoredNumbers numbers, Ref<AudioClip> audio);

/// Applies one pair to the score and then one to the multiplier, with the popups on `visual` and `beside` each of them.
Routine IncreaseHand(Ref<CurrentHandData> hand, Ref<ITriggeredVisual> visual, BaseAndMultiplier score,
                     BaseAndMultiplier multiplier, std::function<Routine()> beside = {});

/// `Format(pattern, value)`, or nothing for the value that changes nothing.
std::string TextUnless(float neutral, std::string_view pattern, float value);
