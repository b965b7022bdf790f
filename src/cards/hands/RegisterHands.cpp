/*
 * Registers `Tag`, the poker hand criteria and the conditions on plays, discards and scored cards
 * with the `TypeRegistry` that the caller passes in.
 */
#include "cards/hands/RegisterHands.h"

#include "cards/hands/PlayedHandConditions.h"
#include "cards/hands/PokerHands.h"

void RegisterHands(TypeRegistry& types) {
    types.Add<Tag, RankMatchingCriteria, FlushCriteria, StraightCriteria>();
    types.Add<DiscardsRemainingMustBe, PlaysRemainingMustBe, TotalDiscardsMustBe, TotalPlaysMustBe, HandCountMustBe>();
    types.Add<AllCriteriaMustBeMet, CustomAllCardsMust, CustomOneCardMust, HandMustBe, HandMustContain, XCardsScored>();
}
