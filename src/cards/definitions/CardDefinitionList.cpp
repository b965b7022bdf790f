/*
 * Registers the pool and hands candidates to the run's filter, here so that the header's templates
 * need no definition of `GameManager`.
 */
#include "cards/definitions/CardDefinitionList.h"

#include "run/GameManager.h"

void CardDefinitionList::Describe(Schema<CardDefinitionList>& type) {
    type.Base<StyledList>();
    type.Field("Cards", &CardDefinitionList::Cards);
}

CardDefinitionList::Elements CardDefinitionList::Allowed(const Elements& elements,
                                                         const Ref<GameManager>& gameManager) {
    return gameManager->FilterAllowedCards(elements);
}
