#pragma once

#include <limits>
#include <vector>

#include "cards/definitions/AuthoredText.h"
#include "cards/definitions/ICollectionDisplayable.h"
#include "cards/definitions/RuleSet.h"
#include "utilities/DataAssetWithID.h"

class BlindReward;

/// An extra condition that the player may pay to put on a blind, for a greater reward.
class GambitDefinition final : public DataAssetWithID<GambitDefinition>,
                               public AuthoredName,
                               public AuthoredDescription,
                               public RuleSet,
                               public virtual ICollectionDisplayable {
public:
    Ref<class Sprite> Sprite;
    int minimumAnte = 0;
    int maximumAnte = std::numeric_limits<int>::max();
    int cost = 1;
    std::vector<Inline<BlindReward>> AdditionalRewards;
    float RewardMultiplier = 1;

    static void Describe(Schema<GambitDefinition>& type);

    Ref<class Sprite> Image() const override { return Sprite; }
    bool IsDiscovered() const override;
    void Discover();

    /// Applies the match values and then the card rules to the deck row, one in each frame.
    Routine InitializeGameEffects(Ref<MatchManager> matchManager) const;
    /// Puts this gambit on the blind that is next.
    void DebugSetGambit();
};
