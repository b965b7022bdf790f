#pragma once

#include <string>
#include <vector>

#include "cards/CardList.h"
#include "cards/definitions/AuthoredText.h"
#include "utilities/DataAssetWithID.h"

/// A category that poker hands can be filed under.
class Tag final : public Asset {};

/// A poker hand: what it pays at each level, and how to find it among some cards.
class HandCriteria : public DataAssetWithID<HandCriteria>, public AuthoredName {
public:
    std::vector<Ref<Tag>> tags;
    float baseScore = 0;
    float scorePerLevel = 0;
    float multiplier = 1;
    float multiplierPerLevel = 0;
    std::string storeUserStatTrackingId;

    static void Describe(Schema<HandCriteria>& type);

    float GetScoreForLevel(int level) const { return baseScore + scorePerLevel * static_cast<float>(level); }
    float GetMultiplierForLevel(int level) const { return multiplier + multiplierPerLevel * static_cast<float>(level); }

    /// `matchedCards`, which must be another list than `cards`, becomes the hand's best instance, or empty.
    bool IsCriteriaMet(const CardList& cards, CardList& matchedCards) const;

    void OnEdited() override;

private:
    /// Fills the empty `matchedCards` when it finds the hand.
    virtual bool Recognize(const CardList& cards, CardList& matchedCards) const = 0;
};
