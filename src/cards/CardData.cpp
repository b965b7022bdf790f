/*
 * Works out what a rank is worth and folds score modifiers into a card's stored bonuses.
 */
#include "cards/CardData.h"

#include "cards/definitions/Suit.h"

void CardData::Describe(Schema<CardData>& type) {
    type.Field("Rank", &CardData::Rank);
    type.Field("Suit", &CardData::Suit);
    type.Field("BonusValue", &CardData::BonusValue);
    type.Field("BonusValueMult", &CardData::BonusValueMult);
    type.Field("AdditionalFlatMultiplier", &CardData::AdditionalFlatMultiplier);
    type.Field("BonusMultiplier", &CardData::BonusMultiplier);
    type.Field("BaseCost", &CardData::BaseCost);
    type.Field("ignoreRankScore", &CardData::ignoreRankScore);
    type.Property("Value", &CardData::Value);
    type.Property("Factor", &CardData::Factor);
}

// Ranks 2 to 10 count as themselves, 11 to 13 as 10 and the ace as 11; any other rank scores 0.
int CardData::RankScore() const {
    if (ignoreRankScore || Rank < LowestRank || Rank > AceRank) return 0;
    return Rank == AceRank ? 11 : std::min(Rank, 10);
}

// Factors multiply: a stored 0.5 with multiplier 2 becomes 1.5 * 2 - 1 = 2, a factor of 3.
void CardData::ModifyScore(const BaseAndMultiplier& modifier) {
    BonusValue += modifier.baseValue;
    BonusValueMult = (BonusValueMult + 1) * modifier.multiplier - 1;
}

// The limits hold for the accumulated totals, not for this step. The factor's are in stored form:
// maxMult 2 allows a factor of 3.
void CardData::ModifyScoreClamped(const BaseAndMultiplier& modifier, int minScore, int maxScore, float minMult,
                                  float maxMult) {
    ModifyScore(modifier);
    BonusValue = Clamp(BonusValue, static_cast<float>(minScore), static_cast<float>(maxScore));
    BonusValueMult = Clamp(BonusValueMult, minMult, maxMult);
}
