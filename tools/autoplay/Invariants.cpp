/*
 * Checks the state of a run and puts what is wrong into words. The check of a whole frame hands
 * back a message, empty when nothing is wrong, and ends by comparing the cards in the rows with
 * the cards owned. The checks on a payment and on a new card throw a Fault instead, and belong
 * right after the deed they judge.
 */
#include "autoplay/Invariants.h"

#include "autoplay/Device.h"
#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/core/Format.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "utilities/Utils.h"

namespace {

std::string FindMisplacedCard(const GameManager& run) {
    int placed = 0;
    for (const auto* row : {&run.DeckHolder, &run.PlayerHandHolder, &run.ScoringHolder, &run.DiscardHolder}) {
        int index = 0;
        for (const Ref<Card>& card : **row) {
            // A row may hold no empty entry, and a card's own holder and index must agree with
            // where it was found. The index moves on only after the other tests have passed.
            if (!card || card->CurrentHolder() != *row || card->CurrentHolderIndex != index++)
                return Format("{0} is in {1} but does not know its place", card, *row);
            if (!card->IsInDeck) return Format("{0} is in {1} but is not owned", card, *row);
            if (!card->IsDestroying()) ++placed;
        }
    }
    const auto owned = std::ranges::count_if(run.OwnedDeck, [](const auto& card) { return !card->IsDestroying(); });
    // Cards being destroyed are left out of both counts. With 52 owned and 51 placed, one has
    // dropped out of all four rows, which the loop above cannot notice.
    return placed == owned ? "" : Format("{0} cards are owned, but {1} are in the rows", owned, placed);
}

} // namespace

std::string FindBrokenInvariant(const GameManager& run) {
    if (!run.IsInGame()) return {};
    const MatchManager& match = *run.MatchManager;
    if (match.IsInMatch() && std::isnan(match.enemyCurrentHealth)) return "the enemy's health is not a number";
    if (match.IsWaitingForPlayer() && std::ssize(match.Hand()->GetSelectedCards()) > match.maxSelectedCards)
        return "more cards are selected than may be played";
    return FindMisplacedCard(run);
}

void RequireDebtAllowed(const GameManager& run, int price) {
    if (price > 0 && run.EffectiveMoney() < 0)
        throw Fault(Format("paying ${0} left ${1}, with a debt of ${2} allowed", price, run.Money(), run.AllowedDebt));
}

void RequireRoomFor(const Ref<Card>& card, int freeSlotsBefore) {
    const Ref<HorizontalCardHolder> row = card && !card->IsDestroying() ? card->CurrentHolder() : nullptr;
    // A row that was already overfilled may stay so, but not get worse. With 1 slot free before, 0
    // passes and -1 throws; with -1 before, -1 passes and -2 throws. A negative base maximum
    // exempts the row.
    if (row && row->MaxCardsBase() >= 0 && row->FreeSlots() < std::min(freeSlotsBefore, 0))
        throw Fault(Format("{0} has overfilled {1}", card, row));
}
