#pragma once

#include <limits>

#include "cards/CardData.h"
#include "cards/modifiers/ModifierCapabilities.h"

/// An addition to a card's numbers. The factor of `Score` multiplies; everything else adds.
struct ValueIncrease {
    BaseAndMultiplier Score;
    float FlatMultiplier = 0;
    float BonusMultiplier = 0;

    bool IsNothing() const { return Score.IsDefault() && FlatMultiplier == 0 && BonusMultiplier == 0; }
    /// What must be added to `earlier` to get this.
    ValueIncrease Since(const ValueIncrease& earlier) const;
    ValueIncrease Times(int count) const;
    CardData AddedTo(CardData data) const;
};

/// The authored fields of every kind that makes a card's numbers grow: one step of growth, and the bounds to keep.
struct ClampedIncrease : ICallsModifyScore {
    BaseAndMultiplier ScoreIncrease;
    float FlatMultiplierIncrease = 0;
    float BonusMultiplierIncrease = 0;

    int MinScore = 0;
    int MaxScore = std::numeric_limits<int>::max();
    float MinScoreBonusMultiplier = 0;
    float MaxScoreBonusMultiplier = std::numeric_limits<float>::max();
    float MinAdditionalMultiplier = 0;
    float MaxAdditionalMultiplier = std::numeric_limits<float>::max();
    float MinMultiplierBonus = 0;
    float MaxMultiplierBonus = std::numeric_limits<float>::max();

    static void Describe(Schema<ClampedIncrease>& type);
    BaseAndMultiplier ModifiesWith() const override { return ScoreIncrease; }

    ValueIncrease Step() const { return {ScoreIncrease, FlatMultiplierIncrease, BonusMultiplierIncrease}; }
    /// `data` after `steps` steps of growth, held within the bounds.
    CardData Grown(CardData data, int steps = 1) const;
    /// `steps` steps of growth, themselves held within the bounds.
    ValueIncrease Total(int steps) const;
};
