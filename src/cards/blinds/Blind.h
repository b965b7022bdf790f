#pragma once

#include <limits>
#include <vector>

#include "cards/blinds/BlindReward.h"
#include "cards/definitions/AuthoredText.h"
#include "cards/rules/AddCardModifier.h"
#include "cards/rules/ModifyMatchValues.h"
#include "utilities/DataAssetWithID.h"

class FighterVisual;
class GambitDefinition;
class ModifyScoringEffect;

/// One opponent: how much it takes to beat it, how hard it hits, the rules of its match and what it pays.
class Blind final : public DataAssetWithID<Blind>, public AuthoredName, public AuthoredDescription {
public:
    float RequiredScoreMultiplier = 1;
    InterestBlindReward Interest;
    std::vector<Inline<BlindReward>> BlindRewards;
    int minimumAnte = 0;
    int maximumAnte = std::numeric_limits<int>::max();
    /// Dealt to the player whenever the plays run out.
    int damageOnFail = 20;
    bool Unskippable = true;
    bool CanHaveGambit = true;
    std::vector<Ref<GambitDefinition>> UnallowedGambits;
    std::vector<AddCardModifier> CardModifiers;
    std::vector<ModifyMatchValues> MatchValueModifications;
    std::vector<Inline<ModifyScoringEffect>> ScoringModifiers;
    Ref<FighterVisual> EnemyVisualTemplate;
    Ref<Entity> UIDisplayTemplate;
    int DungeonPointsReward = 1;

    Blind();

    static void Describe(Schema<Blind>& type);

    double CalculateRequiredScore(double baseScore) const;
    bool AppearsIn(int ante) const { return minimumAnte <= ante && ante <= maximumAnte; }
};
