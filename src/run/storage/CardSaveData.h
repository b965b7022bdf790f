#pragma once

#include <vector>

#include "cards/CardData.h"

class Card;
class Joker;

/// One card in the run save.
struct CardSaveData {
    /// What a self-scoring joker's rule last contributed to its `CardData`.
    struct AppliedScoring {
        float Score = 0;
        float ScoreFactor = 1;
        float FlatMultiplier = 0;
        float BonusMultiplier = 0;

        static void Describe(Schema<AppliedScoring>& type);
        static AppliedScoring From(const Joker& joker);

        void ApplyTo(Joker& joker) const;
    };

    int CardDefinitionId = -1;
    ::CardData CardData;
    int SuitId = -1;
    std::vector<int> Modifiers;
    AppliedScoring LastApplied;

    static void Describe(Schema<CardSaveData>& type);
    static CardSaveData From(const Ref<Card>& card);
};
