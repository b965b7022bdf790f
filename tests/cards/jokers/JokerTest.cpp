/*
 * Follows jokers over time: how they grow from hand to hand, how copied rules change as neighbours
 * are moved or sold, and what the popups say while a hand is scored. The tests define jokers in
 * YAML, begin a match, give the jokers from left to right and then read the run's or the card's
 * values after each event. Where a change waits for a popup or a movement, the game is stepped
 * before anything is compared.
 */
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
#include "support/game/EffectsTest.h"

namespace {

using JokerTest = EffectsTest;

TEST_F(JokerTest, GrowthLastsStaysInBoundsAndCountsFromTheNextHand) {
    DefineJoker("Grower", "AfterHandScoredEffect: !ModifyJokerBaseScoreAndMultiplierEffect "
                          "{ScoreIncrease: {baseValue: 10}, MaxScore: 15, FlatMultiplierIncrease: -1}");
    Begin();
    Give("Grower");
    // The growth comes after the hand has been counted: nothing for the first, 10 for the second,
    // then 15 because the limit cuts off 20. The multiplier stays at 2 throughout, so the loss of
    // 1 never takes the joker below zero.
    for (const int score : {40, 50, 55}) EXPECT_EQ(PlayHand("KH KS"), score * 2);
}

TEST_F(JokerTest, EachStepOfAJokerShowsAShortPopupOnIt) {
    DefineJoker("Scorer", "Data: {BonusValue: 7.5, AdditionalFlatMultiplier: 0.0625, BonusMultiplier: 0.0625}, "
                          "AfterHandScoredEffect: !ScorePerX {ScoringEffect: !ModifyScoringPerX "
                          "{PerXType: PlayedCards, PerX: 1, MultiplierIncrease: {multiplier: 1.4}}}");
    Begin();
    const Ref<Card> joker = Give("Scorer");
    SetHand("KH KS");
    Select("KH KS");
    match->PlaySelectedCards();

    std::vector<std::string> popups;
    ASSERT_TRUE(StepUntil(
        [&] {
            // A popup is a child of the joker, and the newest child comes last. Other children
            // carry no Label and are passed over.
            const Ref<Label> popup = joker->GetTransform()->Children().back()->GetComponent<Label>();
            // The same popup is seen on many steps, so a text is recorded only when it differs
            // from the last one.
            if (popup && (popups.empty() || popups.back() != popup->Text())) popups.push_back(popup->Text());
            return match->IsWaitingForPlayer();
        },
        60));
    // The joker's own 7.5 points show rounded down, while multipliers keep their decimals. The
    // effect runs once for each king but shows a single factor, 1.4 × 1.4 = 1.96.
    EXPECT_THAT(popups, testing::ElementsAre("+7", "+0.0625", "x1.0625", "x1.96"));
}

TEST_F(JokerTest, GrowthPerCardBuildsUpTheScoreButSetsTheMultipliers) {
    DefineJoker("Grower",
                "AfterHandScoredEffect: !ModifyJokerBaseScoreAndMultiplierEffect "
                "{method: PerCardThatMeetsCriteriaInDeck, criteriaForCardsInDeck: !RankIs {oneOfTheseRanks: [2]},"
                " ScoreIncrease: {baseValue: 1}, FlatMultiplierIncrease: 0.5}");
    Begin();
    const Ref<Card> joker = Give("Grower");
    PlayHand("AS");
    PlayHand("AS");
    // Four twos in the deck give 4 points for each hand, and the two hands add up to 8.
    EXPECT_EQ(joker->Data().BonusValue, 8);
    // Here the second hand sets 4 × 0.5 = 2 again. Adding it up would give 4.
    EXPECT_EQ(joker->Data().AdditionalFlatMultiplier, 2);
}

TEST_F(JokerTest, DiscardEffectsSeeTheDiscardedCardsAndCanBeCopied) {
    DefineJoker("Copier", "BeforeHandDiscardedEffect: !CopyBeforeHandDiscardedEffect {}");
    DefineJoker("Payer", R"(BeforeHandDiscardedEffect: !MultipleBeforeHandDiscardedEffect {Effects: [
      !TriggerGameEffectOnDiscarded {Requirements: [!HandCountMustBe {MoreThanOrEqualTo: 3}], onDiscarded: [!AddCoin {coinAmount: 100}]},
      !GameEffectForEachCardDiscarded {
        Requirements: [!CustomOneCardMust {AtLeastOneCardMust: !IsFaceCard {}, FilterCards: true}],
        EffectsOnJoker: [!AddCoin {coinAmount: 1}], EffectsOnCard: [!ModifyCardValues {ScoreIncrease: {baseValue: 3}}]}]})");
    Begin();
    Give("Copier");
    Give("Payer");

    const CardList hand = SetHand("KH QS 3C");
    Discard("KH QS 3C");
    // The copier runs the payer's effects a second time. Each run pays 100 for three cards and 1
    // for each of the two face cards.
    EXPECT_EQ(game->Money(), 2 * 102);
    // Raised by 3 in each of the two runs. The 3 of clubs gets nothing, as FilterCards leaves only
    // the face cards to be visited.
    EXPECT_EQ(hand[0]->Data().BonusValue, 6);
    EXPECT_EQ(hand[2]->Data().BonusValue, 0);

    SetHand("2C");
    Discard("2C");
    // A single 2 meets neither requirement, so the money stays where it was.
    EXPECT_EQ(game->Money(), 2 * 102);
}

TEST_F(JokerTest, ACopiedStandingRuleFollowsTheNeighbourAsJokersAreDraggedAndSold) {
    DefineJoker("Copier", "MetaEffect: !CopyMetaJokerEffect {}");
    DefineJoker("Lender", "MetaEffect: !AllowDebt {}");
    DefineJoker("Twins", "MetaEffect: !AllowDuplicateJokers {}");
    Begin();
    const Ref<Card> copier = Give("Copier"), lender = Give("Lender"), twins = Give("Twins");
    // Each Lender allows 20 of debt and each Twins one duplicate, and the copier doubles whichever
    // stands to its right.
    const auto rules = [&] { return std::pair(game->AllowedDebt, game->AllowedDuplicateJokersCount); };
    StepSeconds(1);
    EXPECT_EQ(rules(), std::pair(40, 1));

    // Read after a second has been stepped, so that the jokers have had time to reach their
    // places. The midpoint puts the copier between its neighbours.
    const Vec3 betweenTheOthers = (lender->GetTransform()->Position() + twins->GetTransform()->Position()) / 2.0f;
    Drag(copier->GetEntity(), Screen::FromWorld(betweenTheOthers));
    StepSeconds(1);
    ASSERT_EQ(game->JokerHolder->Cards(), (CardList{lender, copier, twins}));
    EXPECT_EQ(rules(), std::pair(20, 2));

    Crumble(twins);
    // With nothing on its right the copier gives up the borrowed rule, so both duplicates go and
    // only the lender's own 20 is left.
    EXPECT_EQ(rules(), std::pair(20, 0));
    // The new joker lands to the right of the copier, which borrows again at once: 20 + 20 + 20.
    Give("Lender");
    EXPECT_EQ(rules(), std::pair(60, 0));
    Crumble(copier);
    EXPECT_EQ(rules(), std::pair(40, 0));
}

TEST_F(JokerTest, JokersThatCopyEachOtherCanBeNamedInTheLog) {
    DefineJoker("Left", "MetaEffect: !CopyMetaJokerEffect {}");
    DefineJoker("Right", "MetaEffect: !CopyMetaJokerEffect {SpotsToTheRight: -1}");
    Begin();
    const Ref<Card> left = Give("Left");
    Give("Right");
    // The text names the target without following that joker's own copy. Following it would lead
    // from one to the other without end.
    EXPECT_EQ(left->ToString(), "Left (). Copying: Right ()");
}

TEST_F(JokerTest, TwoJokersMayGrantTheSameNotifyingModifier) {
    Define("Crown", "FaceCard");
    for (const char* name : {"First", "Second"})
        DefineJoker(name, "MetaEffect: !ModifyDeck {CardModifiers: [{AffectedRanks: [2], Modifier: Crown}]}");
    Begin();
    const Ref<Card> first = Give("First"), second = Give("Second"), two = Give("TwoOfClubs");
    EXPECT_TRUE(two->IsFaceCard);
    EXPECT_FALSE(Give("ThreeOfClubs")->IsFaceCard);

    // Announces a change while both grants are in place. Afterwards each must still count by
    // itself, so the two stays a face card until the second joker is sold as well.
    two->OnCardDataChanged();
    Crumble(first);
    EXPECT_TRUE(two->IsFaceCard);
    Crumble(second);
    EXPECT_FALSE(two->IsFaceCard);
}

TEST_F(JokerTest, ASelfScoredShareIsReplacedAndOtherChangesSurviveIt) {
    DefineJoker("Counter", "ScoringModification: !PerCardThatMeetsCriteria {triggerVisual: true, "
                           "criteriaForCardsInDeck: !RankIs {oneOfTheseRanks: [2]}, ScoreIncrease: {baseValue: 5}}");
    Define("Shine", "ModifyScoringCardModifier", "ScoreModifier: {baseValue: 100}");
    Begin();
    const Ref<Card> joker = Give("Counter");

    // Both counts, and the modifier, arrive while the first popup is still up.
    Give("TwoOfClubs");
    const Ref<Card> extra = Give("TwoOfClubs");
    Modify(joker, "Shine");
    // Copied before the new shares have settled, so this copy must work out its own share later
    // and not keep a passing state.
    const Ref<Card> copiedMeanwhile = game->CopyCard(joker);
    StepSeconds(2);
    // Six twos give 30, on top of the 100 from Shine.
    EXPECT_EQ(joker->TotalScore(), 130);

    const Ref<Card> copiedAfter = game->CopyCard(joker);
    // The copies come into play here with a share already inside their numbers. Their rule must
    // replace that share, since adding to it would count the twos twice.
    for (const Ref<Card>& copy : {copiedMeanwhile, copiedAfter}) copy->AquireToCorrectHolder(true, true);
    Crumble(extra);
    StepSeconds(2);
    // Five twos are left, so each joker has 25 + 100.
    for (const Ref<Card>& each : {joker, copiedMeanwhile, copiedAfter}) EXPECT_EQ(each->TotalScore(), 125);
}

TEST_F(JokerTest, ACopiedRuleIsWithdrawnWhenItsJokerIsSold) {
    DefineJoker("Copier", "ScoringModification: !CopyJokerScoringModification {}");
    DefineJoker("Counter", "ScoringModification: !PerEmptyJokerSlot {FlatMultiplierIncrease: 1}");
    Begin();
    const Ref<Card> copier = Give("Copier"), counter = Give("Counter");
    // Two of the five slots are taken, which leaves 3 empty.
    EXPECT_EQ(copier->AdditionalFlatMultiplier(), 3);
    Crumble(counter);
    // Four slots are empty now, but the copier has no rule left to count them with.
    EXPECT_EQ(copier->AdditionalFlatMultiplier(), 0);
}

} // namespace

namespace {

/// An effect after the hand, or a rule of the match's gambit, that changes the hand once for each played card.
struct PopupRow {
    const char* name;
    const char* change;
    const char* played;
    // The one text expected over the whole hand, with the sign or the x in front.
    const char* popup;
    bool byGambit = false;
};

const PopupRow PopupRows[] = {
    {"AnAdditionKeepsItsSmallestPlaces", "ScoreIncrease: {baseValue: 0.0625}", "KH", "+0.0625"},
    // A loss is an addition too, as on a card of negative value.
    {"ALossIsAddedLikeAnyOther", "MultiplierIncrease: {baseValue: -1.5}", "KH", "+-1.5"},
    {"AFactorJustOverOneIsNotShownAsOne", "MultiplierIncrease: {multiplier: 1.0004}", "KH", "x1.0004"},
    // As one who stands alone multiplies for each three cards left in hand.
    {"TwoQuartersOnTopOfEachOther", "MultiplierIncrease: {multiplier: 1.25}", "KH KS", "x1.5625"},
    {"ARuleOfTheMatchWritesItsInFull", "ScoreIncrease: {multiplier: 1.0625}", "KH", "x1.0625", true},
};

class ScoringPopupTest : public EffectsTest, public testing::WithParamInterface<PopupRow> {};

TEST_P(ScoringPopupTest, TheChangeIsWrittenInFull) {
    const PopupRow& row = GetParam();
    // One step for each played card. The doubled braces come out as single ones, and only {0} is
    // filled in.
    const std::string change = Format("!ModifyScoringPerX {{PerXType: PlayedCards, PerX: 1, {0}}}", row.change);
    Ref<Transform> shower;
    if (row.byGambit) {
        StartMatchWith(Format("Dare: !GambitDefinition {{Id: 9100, ScoringModifiers: [{0}]}}", change), "RulesBlind",
                       "Dare");
        shower = At<Transform>("MatchGambit");
    } else {
        DefineJoker("Scorer", Format("AfterHandScoredEffect: !ScorePerX {{ScoringEffect: {0}}}", change));
        Begin();
        shower = Give("Scorer")->GetTransform();
    }
    SetHand(row.played);
    Select(row.played);
    match->PlaySelectedCards();

    std::vector<std::string> popups;
    ASSERT_TRUE(StepUntil([&] {
        // The gambit's transform may have no children before its popup appears, so that case is
        // checked before back() is called.
        const Ref<Label> popup =
            shower->Children().empty() ? Ref<Label>() : shower->Children().back()->GetComponent<Label>();
        if (popup && (popups.empty() || popups.back() != popup->Text())) popups.push_back(popup->Text());
        return match->IsWaitingForPlayer();
    }));
    // Two cards at 1.25 must show once as 1.5625, not as two popups of x1.25.
    EXPECT_THAT(popups, testing::ElementsAre(row.popup));
}

INSTANTIATE_TEST_SUITE_P(AfterTheHand, ScoringPopupTest, testing::ValuesIn(PopupRows), CaseName);

} // namespace
