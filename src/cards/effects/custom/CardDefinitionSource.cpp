/*
 * Chooses the definition for a new card by a weighted random draw, from the available jokers, a
 * given list or the playing cards. For a given list, the candidates are narrowed first and the
 * draw is made among the rest, so a rejected entry costs no second draw. Criteria can be nested,
 * since the combined one calls the others through the same interface.
 */
#include "cards/effects/custom/CardDefinitionSource.h"

#include <algorithm>

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "run/GameManager.h"
#include "utilities/Extensions.h"

Ref<CardDefinition> FromAvailableJokers::GetDefinition(const Ref<GameManager>& game) const {
    return Extensions::ChooseRandomWeighted(game->GetAvailableJokers());
}

void FromListDataAsset::Describe(Schema<FromListDataAsset>& type) {
    type.Field("List", &FromListDataAsset::List).Required();
    type.Field("Filter", &FromListDataAsset::Filter);
    type.Field("FilterAllowedCards", &FromListDataAsset::FilterAllowedCards);
}

Ref<CardDefinition> FromListDataAsset::GetDefinition(const Ref<GameManager>& game) const {
    // `choices` is a copy in both cases, so the erasing below leaves the shared list intact.
    auto choices = FilterAllowedCards ? game->FilterAllowedCards(List->Cards.Elements) : List->Cards.Elements;
    // The filter is optional. It sees only what the first step left over.
    if (Filter) std::erase_if(choices, [&](const auto& choice) { return !Filter->IsMet(choice.element, game); });
    return Extensions::ChooseRandomWeighted(choices);
}

Ref<CardDefinition> RandomPlayingCard::GetDefinition(const Ref<GameManager>& game) const {
    return game->AllCards->PlayingCards->GetRandomAllowedElementWeighted<CardDefinition>(game);
}

void MultipleCardDefinitionCriteria::Describe(Schema<MultipleCardDefinitionCriteria>& type) {
    type.Field("AllMustPass", &MultipleCardDefinitionCriteria::AllMustPass);
}

bool MultipleCardDefinitionCriteria::IsMet(const Ref<CardDefinition>& definition, const Ref<GameManager>& game) const {
    // Stops at the first criterion that fails. An empty list lets every definition pass.
    return std::ranges::all_of(AllMustPass, [&](const auto& criteria) { return criteria->IsMet(definition, game); });
}

void RarityCritera::Describe(Schema<RarityCritera>& type) {
    type.Field("AllowedRarities", &RarityCritera::AllowedRarities);
}

bool RarityCritera::IsMet(const Ref<CardDefinition>& definition, const Ref<GameManager>&) const {
    // An empty list of rarities lets nothing pass.
    return std::ranges::count(AllowedRarities, definition->Rarity) > 0;
}
