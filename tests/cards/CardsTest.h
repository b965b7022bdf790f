/*
 * Gives the card tests a small set of modifiers and a joker, and a shorthand that turns text such
 * as "KH 4H KS" into cards and back. `Start` must run before `Make`, which creates its cards
 * through the running game and marks them with modifiers loaded there. `Codes` lets a test compare
 * a whole row or selection, order included, as one string.
 */
#pragma once

#include "cards/definitions/CardDefinition.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "support/game/RulesTest.h"

/// The rules fixture with one modifier of each sort that cards and rows treat specially.
class CardsTest : public RulesTest {
protected:
    // `TestStone` and `TestBonus` share a UniqueType, so a card keeps one of them at a time.
    // `TestWild` and `TestJoker` can share an Id because one is a modifier and the other a card
    // definition.
    static constexpr const char* Modifiers = R"(
TestWild: !WildSuit {Id: 9100, oldName: Wild, oldDescription: Any suit.}
TestStone: !StoneCard {Id: 9101, oldName: Stone, UniqueType: 1, AdditionalFlatScore: 50}
TestRoomy: !CardHolderLimitModifier {Id: 9102, oldName: Roomy, Priority: 5}
TestBonus: !ModifyScoringCardModifier
  {Id: 9103, oldName: Bonus, oldDescription: More score., UniqueType: 1, ScoreModifier: {baseValue: 30}}
TestJoker: !JokerDefinition {Id: 9100, oldName: Plain Joker, oldDescription: Does nothing., Rarity: 1, ShowRarity: true, Data: {BaseCost: 4}}
)";

    // The shared text ends in a line break, so added definitions start on a line of their own and
    // must not be indented.
    void Start(const std::string& yaml = {}) { StartRun(Modifiers + yaml); }

    /// New cards in no row. "KH*" is wild and "KH#" has neither rank nor suit.
    CardList Make(const std::string& codes) {
        CardList cards;
        std::istringstream words(codes);
        for (std::string code; words >> code;) {
            // The mark has to come off first, because the suit is then read as the last character.
            const char mark = code.back();
            if (mark == '*' || mark == '#') code.pop_back();
            // Suits are blocks of 13 with the ranks rising from 2 to ace. "QH" is 2 * 13 + 10 =
            // 36. A ten is known by its first digit, so "10C" is 0 * 13 + 8 = 8. Other letters
            // have no place in these strings and must not be used.
            const auto id =
                std::string_view("CDHS").find(code.back()) * 13 + std::string_view("234567891JQKA").find(code[0]);
            cards.push_back(game->CreateCard(ObjectLookupTable::GetObject<CardDefinition>(static_cast<int>(id))));
            if (mark == '*') Modify(cards.back(), "TestWild");
            if (mark == '#') Modify(cards.back(), "TestStone");
        }
        return cards;
    }

    /// The inverse of `Make`.
    static std::string Codes(const CardList& cards) {
        std::vector<std::string> codes;
        for (const Ref<Card>& card : cards) {
            const int rank = card->Data().Rank;
            // Ranks 11 to 14 pick a letter, so 13 gives index 2, a K. A card that is both wild and
            // without rank is shown as wild, and other modifiers leave no mark.
            codes.push_back((rank > 10 ? std::string(1, "JQKA"[rank - 11]) : std::to_string(rank)) +
                            FormatValue(card->Data().Suit).front() +
                            (card->IsWildSuit ? "*"
                             : card->NoRank   ? "#"
                                              : ""));
        }
        return Join(" ", codes);
    }
};
