#include "screens/decks/DrawPileCounts.h"

#include <algorithm>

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

// As the cards print it: the faces and the ace by letter.
std::string RankName(int rank) {
    switch (rank) {
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case CardData::AceRank: return "A";
    default: return std::to_string(rank);
    }
}

// From the twos up, like the cards in the rows.
std::string RankLines(const SerializableDictionary<int, int>& ranks) {
    std::vector<std::pair<int, int>> sorted;
    for (const auto& count : ranks) sorted.emplace_back(count.Key, count.Value);
    std::ranges::sort(sorted);
    std::vector<std::string> lines;
    for (const auto& [rank, count] : sorted) lines.push_back(Format("{0}: {1}", RankName(rank), count));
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
        ++suits[card->CardDefinition()->Data.Suit];
        ++ranks[card->EffectiveRank()];
    }
}

void DrawPileCounts::Show(const std::vector<SuitTextPair>& suitLabels,
                          const std::vector<Ref<Label>>& rankLabels) const {
    for (const SuitTextPair& pair : suitLabels) UIUtils::TrySetText(pair.Text, suits.ValueOr(pair.Suit));
    for (int rank = CardData::LowestRank; const Ref<Label>& label : rankLabels)
        UIUtils::TrySetText(label, ranks.ValueOr(rank++));
}

std::string DrawPileCounts::Summary() const { return "Suits:\n" + Lines(suits) + "\n\nRanks:\n" + RankLines(ranks); }
