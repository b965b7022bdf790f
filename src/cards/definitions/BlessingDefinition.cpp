/*
 * Registers a blessing's fields and applies its modifiers at two separate moments: run and shop
 * values on acquiring, match values at the start of a match.
 */
#include "cards/definitions/BlessingDefinition.h"

#include "run/GameManager.h"

void BlessingDefinition::Describe(Schema<BlessingDefinition>& type) {
    type.Base<CardDefinition>();
    DescribeDescription(type);
    type.Field("Prerequisite", &BlessingDefinition::Prerequisite);
    type.Field("MatchValueModifications", &BlessingDefinition::MatchValueModifications);
    type.Field("ShopModifications", &BlessingDefinition::ShopModifications);
    type.Field("GameValueModifications", &BlessingDefinition::GameValueModifications);
}

void BlessingDefinition::OnAquire(const Ref<GameManager>& gameManager) const {
    // Run values change before the shop's, so the shop modifiers work on a run that already has
    // them.
    for (const auto& modifier : GameValueModifications) modifier->DoModification(gameManager);
    for (const auto& modifier : ShopModifications) modifier->DoModification(gameManager->ShopUI);
}

void BlessingDefinition::DoEffectAtStartOfMatch(const Ref<MatchManager>& matchManager) const {
    MatchValueModifications.DoEffectAtStartOfMatch(matchManager);
}
