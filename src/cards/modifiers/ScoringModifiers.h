#pragma once

#include "cards/modifiers/CardModifier.h"

class AudioClip;
class CurrentHandData;

/// Takes the card's rank and suit away and gives it fixed numbers, which it scores in any hand.
class StoneCard final : public CardModifier, public IAlwaysScores, public INoRank, public INoSuit {
public:
    int AdditionalFlatScore = 0;
    float AdditionalFlatMult = 0;
    float AdditionalBonusMult = 0;

    static void Describe(Schema<StoneCard>& type);
    void Apply(const Ref<Card>& card) const override;
    void Remove(const Ref<Card>& card) const override;

private:
    void ShiftNumbers(const Ref<Card>& card, float sign, bool ignoreRankScore) const;
};

/// Raises the card's own numbers for as long as it is on the card.
class ModifyScoringCardModifier final : public CardModifier, public ICallsModifyScore {
public:
    BaseAndMultiplier ScoreModifier;
    BaseAndMultiplier MultiplierModifier;

    static void Describe(Schema<ModifyScoringCardModifier>& type);
    void Apply(const Ref<Card>& card) const override;
    void Remove(const Ref<Card>& card) const override;
    BaseAndMultiplier ModifiesWith() const override { return ScoreModifier; }
};

/// Scores for every hand that is played while the card is held back.
class ModifyScoreWhileInHand final : public CardModifier {
public:
    int Score = 0;
    float AdditionalFlatMultiplier = 0;
    float BonusMultiplier = 0;
    Ref<AudioClip> triggerAudio;

    static void Describe(Schema<ModifyScoreWhileInHand>& type);
    Routine OnBeforeScoring(Ref<CurrentHandData> hand, Ref<Card> card) const;
};
