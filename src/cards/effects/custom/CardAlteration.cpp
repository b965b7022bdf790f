/*
 * Holds the shared steps for changing a card's rank and suit, and for picking the modifiers that a
 * tooltip explains. `LegalRank` brings a computed rank into range before `ChangeRankAndSuit`
 * stores it, because the latter does not check the rank itself.
 */
#include "cards/effects/custom/CardAlteration.h"

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/modifiers/CardModifier.h"
#include "run/GameManager.h"

namespace {

constexpr int RankCount = CardData::AceRank - CardData::LowestRank + 1;

Ref<CardDefinition> FindPlayingCard(const Ref<GameManager>& game, int rank, const Ref<Suit>& suit) {
    // Empty entries are skipped, weights play no part, and the first match wins.
    for (const auto& [weight, definition] : game->AllCards->PlayingCards->Cards.Elements)
        if (definition && definition->Data.Rank == rank && definition->Data.Suit == suit) return definition;
    return {};
}

} // namespace

bool IsPlayingCard(const Ref<CardDefinition>& definition) {
    const CardDefinition* known = definition.Get();
    // `typeid` on the object compares its exact dynamic type, so derived definitions fail. The
    // null test must come first.
    return known && typeid(*known) == typeid(CardDefinition);
}

int LegalRank(int rank, bool wrap) {
    if (!wrap) return Clamp(rank, CardData::LowestRank, CardData::AceRank);
    // A remainder can be negative in C++, so two full rounds are added to keep the sum positive.
    // With ranks 2 to 14, 15 becomes 2 and 1 becomes 14.
    return (rank % RankCount - CardData::LowestRank + 2 * RankCount) % RankCount + CardData::LowestRank;
}

void ChangeRankAndSuit(const Ref<GameManager>& game, const Ref<Card>& source, const Ref<Card>& card, int rank,
                       Ref<Suit> suit) {
    // Working on a copy of the data keeps the card's other values.
    CardData data = card->Data();
    data.Rank = rank;
    data.Suit = suit;
    card->SetCardData(data, source->Name());
    // Without a match the card keeps its old definition, though its data already has the new rank
    // and suit.
    if (const Ref<CardDefinition> definition = FindPlayingCard(game, rank, suit)) card->SetCardDefinition(definition);
    card->UpdateVisualForRank(rank, false);
}

std::vector<Ref<ITooltipTag>> ShownTags(const WeightedList<Ref<CardModifier>>& modifiers) {
    std::vector<Ref<ITooltipTag>> tags;
    for (const auto& [weight, modifier] : modifiers.Elements)
        if (modifier && modifier->ShowTag()) tags.emplace_back(modifier);
    return tags;
}
