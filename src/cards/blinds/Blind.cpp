/*
 * Gives a blind its default rewards, describes it to the schema and turns an ante's base score
 * into the score this blind asks for.
 */
#include "cards/blinds/Blind.h"

#include "cards/definitions/GambitDefinition.h"
#include "cards/rules/ModifyScoringEffect.h"
#include "presentation/fighters/FighterVisual.h"

// Interest is kept apart from the BlindRewards list. With these defaults, 2 plays left and 12
// money, the flat reward gives 3, the plays give 2 and interest gives 2, being 2.4 rounded down,
// if the run's cap allows it.
Blind::Blind() {
    Interest.InterestAmount = 0.2f;
    const auto flat = std::make_shared<FlatMoneyBlindReward>();
    flat->MoneyReward = 3;
    const auto perPlay = std::make_shared<MoneyPerPlayRemaining>();
    perPlay->MoneyPerPlay = 1;
    BlindRewards = {flat, perPlay};
}

void Blind::Describe(Schema<Blind>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    DescribeDescription(type);
    type.Field("RequiredScoreMultiplier", &Blind::RequiredScoreMultiplier);
    type.Field("Interest", &Blind::Interest);
    type.Field("BlindRewards", &Blind::BlindRewards);
    type.Field("minimumAnte", &Blind::minimumAnte);
    type.Field("maximumAnte", &Blind::maximumAnte);
    type.Field("damageOnFail", &Blind::damageOnFail);
    type.Field("Unskippable", &Blind::Unskippable);
    type.Field("CanHaveGambit", &Blind::CanHaveGambit);
    type.Field("UnallowedGambits", &Blind::UnallowedGambits);
    type.Field("CardModifiers", &Blind::CardModifiers);
    type.Field("MatchValueModifications", &Blind::MatchValueModifications);
    type.Field("ScoringModifiers", &Blind::ScoringModifiers);
    type.Field("EnemyVisualTemplate", &Blind::EnemyVisualTemplate);
    type.Field("UIDisplayTemplate", &Blind::UIDisplayTemplate);
    type.Field("DungeonPointsReward", &Blind::DungeonPointsReward);
}

// Rounds down to a whole score, so 1.5 times 301 gives 451. A product that overflows to infinity
// is held at the largest finite double.
double Blind::CalculateRequiredScore(double baseScore) const {
    return std::min(std::floor(RequiredScoreMultiplier * baseScore), std::numeric_limits<double>::max());
}
