/*
 * Answers whether a spell may be used now, from the size of a card list, the state of the match,
 * the last used spell or several conditions together. The last two pass the question on to other
 * objects, so one answer can run through a chain of them.
 */
#include "cards/spells/CanUseConsumableCriteria.h"

#include <algorithm>

#include "cards/effects/custom/CardSource.h"
#include "cards/spells/SpellDefinition.h"
#include "engine/core/RaisedFlag.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void CardListCountRequirements::Describe(Schema<CardListCountRequirements>& type) {
    type.Field("CardList", &CardListCountRequirements::CardList).Required();
    type.Field("MinCount", &CardListCountRequirements::MinCount);
    type.Field("MaxCount", &CardListCountRequirements::MaxCount);
}

// Both bounds are inclusive. The defaults ask for at least one card, and a `MaxCount` of 0 with a
// `MinCount` of 0 asks for an empty list.
bool CardListCountRequirements::CanUse(const Ref<Card>&, const Ref<GameManager>& game) const {
    const auto count = std::ssize(CardList->GetCards(game).ToList());
    return count >= MinCount && count <= MaxCount;
}

bool IsInMatch::CanUse(const Ref<Card>&, const Ref<GameManager>& game) const { return game->MatchManager->IsInMatch(); }

bool LastUsedSpellIsUsable::CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const {
    // The last spell may carry this very condition, and then it has nothing to repeat but itself.
    if (asking || !game->LastUsedSpell) return false;
    // Has to stay raised through the nested call below, since it is there that this condition may
    // be asked again.
    const RaisedFlag whileAsking(asking);
    return game->LastUsedSpell->CanUse(card, game);
}

void MultipleConsumableCriteria::Describe(Schema<MultipleConsumableCriteria>& type) {
    type.Field("AllMustBeMet", &MultipleConsumableCriteria::AllMustBeMet);
}

// Stops at the first condition that fails. An empty list is met, and every entry has to be set
// because it is called without a check.
bool MultipleConsumableCriteria::CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const {
    return std::ranges::all_of(AllMustBeMet, [&](const auto& criteria) { return criteria->CanUse(card, game); });
}
