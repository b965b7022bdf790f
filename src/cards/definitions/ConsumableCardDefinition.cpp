#include "cards/definitions/ConsumableCardDefinition.h"

#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

void ConsumableCardDefinition::Describe(Schema<ConsumableCardDefinition>& type) {
    type.Base<CardDefinition>();
    DescribeDescription(type);
    type.Field("useOnBuy", &ConsumableCardDefinition::useOnBuy);
}

bool ConsumableCardDefinition::CanUse(const Ref<Card>& card, const Ref<GameManager>& gameManager) const {
    return gameManager && !card->IsDestroying() && !gameManager->MatchManager->InAnimation();
}

void ConsumableCardDefinition::Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) {
    if (gameManager) gameManager->DestroyCard(card);
}

bool ConsumableCardDefinition::HasSpaceInHolder(const Ref<GameManager>& gameManager, bool ignoreUseOnBuy) const {
    if (UseOnBuy() && !ignoreUseOnBuy) return true;

    // A kept consumable goes to the consumable row, not the deck, so that is the row whose room counts.
    // A card that is crumbling, such as the spell that is making this one, frees its place and takes its own extra
    // ones.
    const HorizontalCardHolder& row = *gameManager->ConsumableCardHolder;
    int freeSlots = row.FreeSlots();
    for (const Ref<Card>& card : row)
        if (card->IsDestroying()) freeSlots = SaturatingAdd(freeSlots, 1 - card->GetCardLimitModification());
    return freeSlots >= 1;
}
