/*
 * Checks how poker hands are recognised and how criteria test and narrow a selection. `Recognize`
 * tries the shipped hands in their listed order, so the order of that list decides which name wins
 * when several fit. It is run first over each possible five-card deal and then over chosen
 * selections with wild, rankless, repeated or surplus cards. The last test builds its criteria
 * from YAML and compares both the verdict and the cards left over.
 */
#include "cards/hands/PokerHands.h"

#include <map>

#include "CardsTest.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/HandScoringDefinition.h"
#include "cards/hands/PlayedHandCriteria.h"
#include "cards/rules/ModifyScoringEffect.h"

namespace {

class PokerHandsTest : public CardsTest {
protected:
    // Returns the first hand that fits, with its cards in `matched`, or null when none does. The
    // first call must come after `Start`, as it looks up the loaded list and keeps it for the
    // calls that follow.
    const HandCriteria* Recognize(const CardList& cards, CardList& matched) {
        if (!shipped) shipped = Named<HandScoringDefinition>("StandardHands");
        for (const Ref<HandCriteria>& hand : shipped->handCriteriaList)
            if (hand->IsCriteriaMet(cards, matched)) return hand.Get();
        return nullptr;
    }

    Ref<HandScoringDefinition> shipped;
};

TEST_F(PokerHandsTest, EveryFiveCardHandGivesThePublishedCounts) {
    Start();
    // Millions of hands are examined below, so messages under the level of a warning are kept out
    // of the log.
    Log::SetLevel(LogLevel::Warning);
    const CardList deck = game->OwnedDeck;
    ASSERT_EQ(deck.size(), 52);

    std::map<const HandCriteria*, int> counts;
    CardList hand(5);
    CardList matched;
    // A lambda cannot refer to itself by name, so it is handed itself as its first argument. Each
    // place continues from the card after the previous one, so a set of five comes up once and not
    // in each of its orders. When five places are filled, the hand is counted and the loop does
    // not run.
    const auto deal = [&](auto& dealNext, std::size_t place, std::size_t first) -> void {
        if (place == hand.size()) ++counts[Recognize(hand, matched)];
        for (std::size_t i = first; place < hand.size() && i < deck.size(); ++i) {
            hand[place] = deck[i];
            dealNext(dealNext, place + 1, i + 1);
        }
    };
    deal(deal, 0, 0);

    std::map<std::string, int> byName;
    // The key is null for a hand that nothing recognised. Such an entry would get a name that the
    // expected table lacks, and the comparison would fail.
    for (const auto& [criteria, count] : counts) byName[criteria ? criteria->ObjectName() : "nothing"] = count;
    // The counts add up to 2,598,960, the number of ways to choose 5 cards from 52.
    const std::map<std::string, int> published{
        {"RoyalFlush", 4},   {"StraightFlush", 36},   {"FourOfAKind", 624}, {"FullHouse", 3744}, {"Flush", 5108},
        {"Straight", 10200}, {"ThreeOfAKind", 54912}, {"TwoPair", 123552},  {"Pair", 1098240},   {"HighCard", 1302540}};
    EXPECT_EQ(byName, published);
}

TEST_F(PokerHandsTest, UnusualSelectionsAreRecognisedWithTheRightCards) {
    Start();
    // The third string gives the matched cards in order as well as in content. "KS AS 2C 3D 4H" is
    // no straight because the ace may stand below the 2 or above the king, but the run may not
    // pass through it. Five wild cards make no flush by themselves, though five in sequence do
    // make a straight flush. A card marked "#" has no rank, so "KH#" alone is nothing.
    const struct {
        const char *cards, *hand, *matched;
    } cases[] = {
        {"", "nothing", ""},
        {"KH#", "nothing", ""},
        {"3C 9D", "HighCard", "9D"},
        {"KH# KS 4C", "HighCard", "KS"},
        {"5C KH 5D KS", "TwoPair", "KH KS 5C 5D"},
        {"2C 2D 9H 9S 5C 5D", "TwoPair", "9H 9S 5C 5D"},
        {"4C 4D KH KS 4H", "FullHouse", "KH KS 4C 4D 4H"},
        {"4C 4D 4H KH KS KD", "FullHouse", "KH KS KD 4C 4D"},
        {"KC KD KH KS 5C", "FourOfAKind", "KC KD KH KS"},
        {"7C 7D 7H 7S 7C", "FiveOfAKind", "7C 7D 7H 7S 7C"},
        {"7C* 7H 7H 7S* 7H", "SuitedFive", "7H 7H 7H 7C* 7S*"},
        {"3H 3H 3C* 8H 8H", "SuitedHouse", "8H 8H 3H 3H 3C*"},
        {"2H 9H JH 4H KC*", "Flush", "KC* JH 9H 4H 2H"},
        {"2H 9H JH 4H KH#", "HighCard", "JH"},
        {"2H* 9H* JH* 4H* KH*", "HighCard", "KH*"},
        {"2H 9H JH 4H KH 7H", "Flush", "KH JH 9H 7H 4H"},
        {"AS 2C 3D 4H 5S", "Straight", "5S 4H 3D 2C AS"},
        {"KS AS 2C 3D 4H", "HighCard", "AS"},
        {"9C 8D 8H 7S 6C 5D", "Straight", "9C 8D 7S 6C 5D"},
        {"9H 8D 8H 7H 6H 5H", "StraightFlush", "9H 8H 7H 6H 5H"},
        {"9C* 8D 8H 7H 6H 5H", "StraightFlush", "9C* 8H 7H 6H 5H"},
        {"3D* AH* 5S* 2C* 4H*", "StraightFlush", "5S* 4H* 3D* 2C* AH*"},
        {"9C* 8H 7H 6H 5H", "StraightFlush", "9C* 8H 7H 6H 5H"},
        {"2C 5D* 3C* 4C 6C 3C", "StraightFlush", "6C 5D* 4C 3C* 2C"},
        {"AD 2D 3D 4D 5D", "StraightFlush", "5D 4D 3D 2D AD"},
        {"10S JS QS KD* AS", "RoyalFlush", "AS KD* QS JS 10S"},
        {"2C 2D 2H 3C 3D 3H 4C 4D 4H 6C 6D 6H 7S 7D 7H 9C 9D 9S", "FullHouse", "9C 9D 9S 7S 7D"},
    };
    for (const auto& [cards, hand, matchedCodes] : cases) {
        // A fresh list for each case, so no cards from the previous one can show up in the
        // comparison.
        CardList matched;
        const HandCriteria* found = Recognize(Make(cards), matched);
        EXPECT_EQ(found ? found->ObjectName() : "nothing", hand) << cards;
        EXPECT_EQ(Codes(matched), matchedCodes) << cards;
    }

    CardList matched;
    // Asked directly, two pairs accept four of a kind; `Recognize` never gets that far, because
    // four of a kind is met earlier in the list.
    EXPECT_TRUE(Named<HandCriteria>("TwoPair")->IsCriteriaMet(Make("KC KD KH KS"), matched)) << "one rank, both pairs";
}

TEST_F(PokerHandsTest, PlayedHandCriteriaTestAndNarrowTheSelection) {
    const std::string pair = "!HandMustBe {OneOfThese: [RulesPair]}";
    const std::string allKings = "!CustomAllCardsMust {AllCardsMust: !RankIs {oneOfTheseRanks: [13]}}";
    // Left open on purpose: the cases that use it add the remaining fields and the closing brace.
    const std::string someHearts = "!CustomOneCardMust {AtLeastOneCardMust: !SuitIs {oneOfTheseSuits: [Hearts]}, ";
    // Each criterion is paired with the cards it should leave of "KH 4H KS"; an empty string means
    // that it is refused. Within `AllCriteriaMustBeMet`, the pair first narrows the selection to
    // the kings, so the rule about kings then holds. With `IgnoreFilters` that rule sees the 4H
    // too and fails.
    const std::vector<std::pair<std::string, std::string>> cases{
        {pair, "KH KS"},
        {"!HandMustBe {OneOfThese: [RulesPair], FilterCards: false}", "KH 4H KS"},
        {"!HandMustBe {OneOfThese: [RulesHighCard]}", ""},
        {"!HandMustBe {}", "KH 4H KS"},
        {"!HandMustContain {AtLeastOne: [RulesFlush, RulesHighCard], FilterCards: true}", "KH"},
        {"!HandMustContain {AtLeastOne: [RulesFlush]}", ""},
        {allKings, ""},
        {"!AllCriteriaMustBeMet {Criteria: [" + pair + ", " + allKings + "]}", "KH KS"},
        {"!AllCriteriaMustBeMet {IgnoreFilters: true, Criteria: [" + pair + ", " + allKings + "]}", ""},
        {someHearts + "MinNumberOfCards: 2, FilterCards: true}", "KH 4H"},
        {someHearts + "MinNumberOfCards: 3}", ""},
        {"!HandCountMustBe {MoreThanOrEqualTo: 3, LessThanOrEqualTo: 3}", "KH 4H KS"},
        {"!PlaysRemainingMustBe {LessThanOrEqualTo: 2}", ""},
        {"!DiscardsRemainingMustBe {LessThanOrEqualTo: 2}", "KH 4H KS"},
        {"!TotalDiscardsMustBe {}", "KH 4H KS"},
        {"!TotalPlaysMustBe {}", ""},
        {"!XCardsScored {MinCount: 1}", "4H"},
        {"!XCardsScored {MinCount: 2}", ""},
    };
    // The criteria are loaded as the requirements of one scoring modifier, in the order of
    // `cases`, so the same index finds both below.
    std::string yaml =
        "Holder: !DifficultyDefinition\n  ScoringModifiers:\n  - !ModifyScoringEffect\n    Requirements:\n";
    for (const auto& [criterion, expected] : cases) yaml += "    - " + criterion + "\n";
    Start(yaml);
    StartMatch();
    SetHand("2C");
    // Spends one discard and no play, which is what the criteria about remaining and total counts
    // are judged by.
    Discard("2C");
    const CardList played = Make("KH 4H KS");
    // Declares the 4H to be the one scored card, so `XCardsScored` is met for a minimum of 1 but
    // not for 2.
    match->HandData()->matchedCards = {played[1]};

    const auto& criteria = Named<DifficultyDefinition>("Holder")->ScoringModifiers[0]->Requirements;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CardList matching = played;
        // The same list goes in as the selection and comes out as the result, so a criterion has
        // to cope with both being one object. It starts as a copy, since narrowing changes it.
        EXPECT_EQ(criteria[i]->IsMet(match, matching, matching), !cases[i].second.empty()) << cases[i].first;
        EXPECT_EQ(Codes(matching), cases[i].second) << cases[i].first;
    }
}

} // namespace
