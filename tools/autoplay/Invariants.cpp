#include "autoplay/Invariants.h"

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
            if (!card || card->CurrentHolder() != *row || card->CurrentHolderIndex != index++)
                return Format("{0} is in {1} but does not know its place", card, *row);
            if (!card->IsInDeck) return Format("{0} is in {1} but is not owned", card, *row);
            if (!card->IsDestroying()) ++placed;
        }
    }
    const auto owned = std::ranges::count_if(run.OwnedDeck, [](const auto& card) { return !card->IsDestroying(); });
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
