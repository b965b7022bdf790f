#pragma once

#include "engine/serialization/Schema.h"
#include "utilities/BaseAndMultiplier.h"

class Suit;

/// A card's numbers. Factors are stored minus 1, so that an all-zero record changes nothing.
struct CardData {
    static constexpr int LowestRank = 2;
    static constexpr int AceRank = 14;

    int Rank = 0;
    Ref<class Suit> Suit;
    float BonusValue = 0;
    float BonusValueMult = 0;
    float AdditionalFlatMultiplier = 0;
    float BonusMultiplier = 0;
    int BaseCost = 0;
    bool ignoreRankScore = false;

    static void Describe(Schema<CardData>& type);

    int RankScore() const;
    /// What the card adds to a hand's score.
    float Value() const { return (BonusValue + static_cast<float>(RankScore())) * (BonusValueMult + 1); }
    /// What the card multiplies a hand's multiplier by, as its text shows it.
    float Factor() const { return BonusMultiplier + 1; }

    void ModifyScore(const BaseAndMultiplier& modifier);
    void ModifyScoreClamped(const BaseAndMultiplier& modifier, int minScore, int maxScore, float minMult,
                            float maxMult);

    bool operator==(const CardData&) const = default;
};
