#pragma once

#include "cards/hands/HandCriteria.h"

/// Groups of equal rank of the given sizes: [2] is a pair and [3, 2] a full house. The highest ranks are preferred.
class RankMatchingCriteria final : public HandCriteria {
public:
    std::vector<int> requiredMatchCounts;
    bool sameSuitRequired = false;

    static void Describe(Schema<RankMatchingCriteria>& type);
    void Validate(ContentProblems& problems) const;

private:
    bool Recognize(const CardList& cards, CardList& matchedCards) const override;
};

/// Cards of one suit. Wild cards join a suit, but make no flush by themselves.
class FlushCriteria final : public HandCriteria {
public:
    int requiredCardCount = 5;

    static void Describe(Schema<FlushCriteria>& type);
    void Validate(ContentProblems& problems) const;

private:
    bool Recognize(const CardList& cards, CardList& matchedCards) const override;
};

/// A run of ranks, with the ace at either end. A run of one suit is looked for in each suit with the wild cards.
class StraightCriteria final : public HandCriteria {
public:
    bool requiresFlush = false;
    bool requiresRoyal = false;
    int requiredCardCount = 5;

    static void Describe(Schema<StraightCriteria>& type);
    void Validate(ContentProblems& problems) const;

private:
    bool Recognize(const CardList& cards, CardList& matchedCards) const override;
};
