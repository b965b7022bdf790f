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
    if (const auto consumable = card->CardDefinition().As<IConsumableCard>()) consumable->Consume(card, Run());
}
