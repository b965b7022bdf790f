/*
 * Plays one fixed hand against different sets of jokers and compares the damage and money with
 * sums worked out by hand. Each row holds the YAML bodies of its jokers, which the test defines,
 * gives in order from left to right and then plays through. The strings shared between rows are
 * fragments of such bodies, joined with commas.
 */
#include "support/game/EffectsTest.h"

namespace {

/// Two kings, with a 3 that does not score, are played out of a hand of five. Alone they deal (20 + 10 + 10) × 2 = 80.
struct Row {
    const char* name;
    // The order matters, because the copying effects look for their target by its distance to the
    // right.
    std::vector<std::string> jokers;
    double damage;
    // What the run holds after the hand, which shows how often an effect ran when it does not
    // touch the score.
    int money = 0;
};

const std::string PlusThree =
    "AfterHandScoredEffect: !ModifyScoreAndMultiplierEffect {MultiplierIncrease: {baseValue: 3}}";
// Only the king of hearts answers to this, so it adds 5 for each time that king scores.
const std::string HeartsPlusFive = "OnCardScoredEffect: !ModifyScoreAndMulitplierOfCardEffect {RequiredSuits: "
                                   "[Hearts], ScoreIncrease: {baseValue: 5}}";
const std::string Retrigger = "OnCardScoredEffect: !RetriggerPlayedCard {}";
// Takes the effect of the joker one place to the right, unless that joker is itself a plain copy
// or there is none.
const std::string CopyRight = "AfterHandScoredEffect: !CopyAfterHandScoredEffect {}";
const std::string PlusOneThenCopyRight =
    "AfterHandScoredEffect: !MultipleAfterHandScoredEffect {Effects: "
    "[!ModifyScoreAndMultiplierEffect {MultiplierIncrease: {baseValue: 1}}, !CopyAfterHandScoredEffect {}]}";
// The deck holds four kings, so this adds 4 to the multiplier whatever is played: 2 + 4 = 6.
const std::string PerKing = "ScoringModification: !PerCardThatMeetsCriteria "
                            "{criteriaForCardsInDeck: !RankIs {oneOfTheseRanks: [13]}, FlatMultiplierIncrease: 1}";
// Goes at the end of a joker's body. It silences the joker's own numbers and its scoring effects,
// but its retriggers still work.
const std::string Disabled = ", StartingModifiers: [Off]";

// Order decides many of these sums. A joker's own doubling comes before its effect, so 2 × 2 + 3 =
// 7, where the other order would give 10. Counting the four kings of the deck adds 4 × 5 to the
// score and doubles the multiplier four times: 60 × 32. With one of five joker slots filled, 4 ×
// 10 is cut to the limit of 35. Copied values bring the target's 10 and its 4 for the kings, while
// a copied rule brings only the 4.
const Row Rows[] = {
    // (40 + floor(7 × 1.5)) × (2 + 1) × 2
    {"OwnNumbersAddBeforeTheyMultiply",
     {"Data: {BonusValue: 7, BonusValueMult: 0.5, AdditionalFlatMultiplier: 1, BonusMultiplier: 1}"},
     300},
    {"OwnNumbersComeBeforeTheEffect", {"Data: {BonusMultiplier: 1}, " + PlusThree}, 40 * 7},
    {"EachPairAddsThenMultiplies",
     {"AfterHandScoredEffect: !ModifyScoreAndMultiplierEffect {Requirements: [!HandMustBe {OneOfThese: [RulesPair]}], "
      "ScoreIncrease: {baseValue: 10, multiplier: 2}, MultiplierIncrease: {baseValue: 1, multiplier: 3}}"},
     100 * 9},
    {"AnUnmetRequirementDoesNothing",
     {"AfterHandScoredEffect: !TriggerGameEffectOnScored "
      "{Requirements: [!HandMustBe {OneOfThese: [RulesFlush]}], onScored: [!AddCoin {coinAmount: 1}]}"},
     80},
    {"RequirementsNarrowTheCardsVisited",
     {"AfterHandScoredEffect: !GameEffectForEachCardPlayed {Requirements: [!XCardsScored {}], "
      "EffectsOnJoker: [!AddCoin {coinAmount: 1}], EffectsOnCard: [!ModifyCurrentScoringEffect {Score: 5}]}"},
     50 * 2,
     2},
    {"CountsTheOwnedDeck",
     {"AfterHandScoredEffect: !ScoreAndMultiplierPerCardInDeckEffect {cardCriteria: !RankIs {oneOfTheseRanks: [13]}, "
      "ScoreIncrease: {baseValue: 5}, MultiplierIncrease: {multiplier: 2}}"},
     60 * 32},
    {"TheCardTestNeedsEveryPart",
     {"OnCardScoredEffect: !GameEffectOnCardTriggeredEffect {RequireFaceCard: true, RequiredRanks: [13], "
      "CardCriteria: !SuitIs {oneOfTheseSuits: [Spades]}, EffectsOnJoker: [!AddCoin {coinAmount: 3}]}"},
     80,
     3},

    // Each king scores three times, and the heart is answered each time.
    {"RetriggersRepeatOnCardJokers", {Retrigger, HeartsPlusFive, Retrigger}, (20 + 60 + 15) * 2},
    {"RetriggersKeepToTheirCriteria",
     {"OnCardScoredEffect: !RetriggerPlayedCard "
      "{criteriaNeededToRetrigger: !SuitIs {oneOfTheseSuits: [Hearts]}, NumberOfReTriggers: 3}"},
     (20 + 50) * 2},
    {"ADisabledJokerOnlyRetriggers",
     {"Data: {BonusValue: 9}, " + PlusThree + ", " + HeartsPlusFive + Disabled, Retrigger + Disabled},
     (20 + 40) * 2},

    {"ACopyRunsItsNeighboursEffect", {CopyRight, PlusThree}, 40 * 8},
    {"ACopyLooksLeftForANegativeOffset",
     {HeartsPlusFive, "OnCardScoredEffect: !CopyOnCardTriggeredJokerEffect {SpotsToTheRight: -1}"},
     50 * 2},
    {"ACopyOfACopyOrOfNothingIsNothing", {CopyRight, CopyRight, PlusThree, CopyRight}, 40 * 8},
    {"ACopyIsNotDisabledWithItsTarget", {CopyRight, PlusThree + Disabled}, 40 * 5},
    // The first gives 1 and 1 more for the second, whose own copy step would lead back to the second. That gives 1.
    {"ANestedCopyStopsWhereItComesRound", {PlusOneThenCopyRight, PlusOneThenCopyRight}, 40 * 5},

    {"SelfScoringCountsCards", {PerKing}, 40 * 6},
    {"SelfScoringIsClamped",
     {"ScoringModification: !PerEmptyJokerSlot {ScoreIncrease: {baseValue: 10}, MaxScore: 35}"},
     75 * 2},
    {"CopiedValuesIncludeTheTargetsOwn",
     {"ScoringModification: !CopyJokerScoreValues {}", "Data: {BonusValue: 10}, " + PerKing},
     60 * 10},
    {"ACopiedRuleDoesNot",
     {"ScoringModification: !CopyJokerScoringModification {}", "Data: {BonusValue: 10}, " + PerKing},
     50 * 10},
    // The first takes the second's 10, and the second then takes that on top of its own.
    {"ValueCopiesThatFaceEachOtherEnd",
     {"ScoringModification: !CopyJokerScoreValues {}",
      "Data: {BonusValue: 10}, ScoringModification: !CopyJokerScoreValues {SpotsToTheRight: -1}"},
     (40 + 10 + 20) * 2},
};

class JokerScoringTest : public EffectsTest, public testing::WithParamInterface<Row> {};

TEST_P(JokerScoringTest, DealsWhatWasWorkedOutByHand) {
    const Row& row = GetParam();
    // Defined for every row, since the rows with Disabled refer to it by name.
    Define("Off", "DisableScoringForCardModifier");
    // All definitions must be in place before Begin, so defining and giving take two loops.
    for (std::size_t i = 0; i < row.jokers.size(); ++i) DefineJoker(Format("J{0}", i), row.jokers[i]);
    Begin();
    for (std::size_t i = 0; i < row.jokers.size(); ++i) Give(Format("J{0}", i));

    SetHand("KH KS 3C 7D 9D");
    // The 7 and the 9 stay in hand, and the 3 is played without scoring, so effects that visit
    // cards can be seen to skip it.
    EXPECT_EQ(Play("KH KS 3C"), row.damage);
    EXPECT_EQ(game->Money(), row.money);
}

INSTANTIATE_TEST_SUITE_P(Jokers, JokerScoringTest, testing::ValuesIn(Rows), CaseName);

} // namespace
