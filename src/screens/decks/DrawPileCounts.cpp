/*
 * Tallies the cards that are in the draw pile and writes the tallies to labels or into one text.
 * The constructor does all the counting, so the object is a snapshot that later moves of cards do
 * not change.
 */
#include "screens/decks/DrawPileCounts.h"

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/Suit.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/text/Label.h"
#include "utilities/UIUtils.h"

namespace {

std::string Lines(const auto& counts) {
    std::vector<std::string> lines;
    for (const auto& count : counts) lines.push_back(Format("{0}: {1}", count.Key, count.Value));
    return Join("\n", lines);
}

} // namespace

void SuitTextPair::Describe(Schema<SuitTextPair>& type) {
    type.Field("Suit", &SuitTextPair::Suit);
    type.Field("Text", &SuitTextPair::Text);
    type.Positional();
}

DrawPileCounts::DrawPileCounts(const CardList& cards, const HorizontalCardHolder& drawPile) {
    for (const Ref<Card>& card : cards) {
        if (card->CurrentHolder() != &drawPile) continue;
        // The suit is the printed one, while the rank is the effective one that the card itself
        // reports.
        ++suits[card->CardDefinition()->Data.Suit];
        ++ranks[card->EffectiveRank()];
    }
}

void DrawPileCounts::Show(const std::vector<SuitTextPair>& suitLabels,
                          const std::vector<Ref<Label>>& rankLabels) const {
    for (const SuitTextPair& pair : suitLabels) UIUtils::TrySetText(pair.Text, suits.ValueOr(pair.Suit));
    // Label 0 gets LowestRank, label 1 the next rank and so on. rank++ runs even for an empty
    // label, so a gap does not shift the labels after it.
    for (int rank = CardData::LowestRank; const Ref<Label>& label : rankLabels)
        UIUtils::TrySetText(label, ranks.ValueOr(rank++));
}

std::string DrawPileCounts::Summary() const { return "Suits:\n" + Lines(suits) + "\n\nRanks:\n" + Lines(ranks); }
