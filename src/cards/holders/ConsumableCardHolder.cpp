#include "cards/holders/ConsumableCardHolder.h"

#include "cards/Card.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "presentation/cards/CardMovement.h"

void ConsumableCardHolder::OnCardAdded(const Ref<Card>& card) {
    HorizontalCardHolder::OnCardAdded(card);
    card->Movement->UseCardPressed.Add(this, &ConsumableCardHolder::UseCard);
}

void ConsumableCardHolder::OnCardRemoved(const Ref<Card>& card) {
    HorizontalCardHolder::OnCardRemoved(card);
    card->Movement->UseCardPressed.Remove(this, &ConsumableCardHolder::UseCard);
}

void ConsumableCardHolder::UseCard(const Ref<Card>& card) {
    // The button shows what held in the last frame, and a second finger may have played a hand since.
    const auto definition = card->CardDefinition().As<ConsumableCardDefinition>();
    if (definition && !definition->CanUse(card, Run())) return;

    if (const auto consumable = card->CardDefinition().As<IConsumableCard>()) consumable->Consume(card, Run());
}
