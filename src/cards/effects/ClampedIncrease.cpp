/*
 * Works out how a card's numbers grow. A single step is multiplied up by `Times`, then either
 * added to a card's data and bounded, or bounded by itself as a total. `Since` goes the other way
 * and finds the growth between two values. Inputs are not changed: each result is a new value.
 */
#include "cards/effects/ClampedIncrease.h"

ValueIncrease ValueIncrease::Since(const ValueIncrease& earlier) const {
    // Tested first, so that an unchanged factor of 0 is no change either.
    const bool sameFactor = Score.multiplier == earlier.Score.multiplier;
    // The factor is compared by division and the rest by subtraction. From base 10, factor 2 to
    // base 30, factor 6, the change is base 20, factor 3.
    return {{Score.baseValue - earlier.Score.baseValue, sameFactor ? 1 : Score.multiplier / earlier.Score.multiplier},
            FlatMultiplier - earlier.FlatMultiplier,
            BonusMultiplier - earlier.BonusMultiplier};
}

// Adds the step up one round at a time, because the factor of `Score` does not grow by addition. A
// count of 0 or less gives an empty increase.
ValueIncrease ValueIncrease::Times(int count) const {
    ValueIncrease total;
    for (int i = 0; i < count; ++i) {
        total.Score.Add(Score);
        total.FlatMultiplier += FlatMultiplier;
        total.BonusMultiplier += BonusMultiplier;
    }
    return total;
}

CardData ValueIncrease::AddedTo(CardData data) const {
    data.ModifyScore(Score);
    data.AdditionalFlatMultiplier += FlatMultiplier;
    data.BonusMultiplier += BonusMultiplier;
    return data;
}

void ClampedIncrease::Describe(Schema<ClampedIncrease>& type) {
    type.Field("ScoreIncrease", &ClampedIncrease::ScoreIncrease);
    type.Field("FlatMultiplierIncrease", &ClampedIncrease::FlatMultiplierIncrease);
    type.Field("BonusMultiplierIncrease", &ClampedIncrease::BonusMultiplierIncrease);
    type.Field("MinScore", &ClampedIncrease::MinScore);
    type.Field("MaxScore", &ClampedIncrease::MaxScore);
    type.Field("MinScoreBonusMultiplier", &ClampedIncrease::MinScoreBonusMultiplier);
    type.Field("MaxScoreBonusMultiplier", &ClampedIncrease::MaxScoreBonusMultiplier);
    type.Field("MinAdditionalMultiplier", &ClampedIncrease::MinAdditionalMultiplier);
    type.Field("MaxAdditionalMultiplier", &ClampedIncrease::MaxAdditionalMultiplier);
    type.Field("MinMultiplierBonus", &ClampedIncrease::MinMultiplierBonus);
    type.Field("MaxMultiplierBonus", &ClampedIncrease::MaxMultiplierBonus);
}

// The bounds apply to the card's final numbers, after all the steps. With a flat multiplier of 8,
// three steps of 2 and a maximum of 10, 14 becomes 10.
CardData ClampedIncrease::Grown(CardData data, int steps) const {
    data = Step().Times(steps).AddedTo(data);
    // Passes an empty change, since the growth is already in `data` and only the bounds are still
    // needed.
    data.ModifyScoreClamped({}, MinScore, MaxScore, MinScoreBonusMultiplier, MaxScoreBonusMultiplier);
    data.AdditionalFlatMultiplier =
        Clamp(data.AdditionalFlatMultiplier, MinAdditionalMultiplier, MaxAdditionalMultiplier);
    data.BonusMultiplier = Clamp(data.BonusMultiplier, MinMultiplierBonus, MaxMultiplierBonus);
    return data;
}

// Here the growth itself is bounded, not the card: three steps of 2 under a maximum of 10 stay 6,
// whatever the card already has.
ValueIncrease ClampedIncrease::Total(int steps) const {
    const ValueIncrease total = Step().Times(steps);
    return {{Clamp<float>(total.Score.baseValue, MinScore, MaxScore),
             Clamp(total.Score.multiplier, MinScoreBonusMultiplier, MaxScoreBonusMultiplier)},
            Clamp(total.FlatMultiplier, MinAdditionalMultiplier, MaxAdditionalMultiplier),
            Clamp(total.BonusMultiplier, MinMultiplierBonus, MaxMultiplierBonus)};
}
