/*
 * Plays hands in a real match and compares the damage with sums worked out by hand. The text table
 * defines modifiers, jokers, blinds and a gambit with one plain effect each, so a factor in an
 * expected value can be traced to its source. The sums rest on the base values of the poker hands,
 * such as 10 x 1 for a single card, 20 x 2 for a pair and 30 x 3 for three of a kind, to which
 * scoring cards add their rank.
 */
#include "cards/blinds/Blind.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/Suit.h"
#include "cards/hands/HandCriteria.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/cards/CardMovement.h"
#include "run/progression/PlayerDataManager.h"
#include "support/game/RulesTest.h"

namespace {

// The two kinds of factor differ: a bonus multiplier counts on top of 1, so BonusMultiplier 1
// doubles, while a multiplier of 1.5 is the factor itself.
constexpr const char* Cards = R"(
HeldCharm: !ModifyScoreWhileInHand {Id: 9100, AdditionalFlatMultiplier: 2, BonusMultiplier: 1}
HalfAgain: !ModifyScoringCardModifier {Id: 9101, MultiplierModifier: {multiplier: 1.5}}
PlusThree: !ModifyScoringCardModifier {Id: 9102, MultiplierModifier: {baseValue: 3}}
Boulder: !StoneCard {Id: 9103, AdditionalFlatScore: 50, AdditionalBonusMult: 1}
Muted: !DisableScoringForCardModifier {Id: 9104}
Brittle: !TriggerGameEffects {Id: 9105, onScored: [!DestroyCard {}]}
SlowBurning: !TriggerGameEffects {Id: 9106, onScored: [!DestroyCard {AfterRetrigger: true}]}
Suitless: !StoneCard {Id: 9190, AdditionalFlatScore: 8}
AnySuit: !WildSuit {Id: 9107}

PerCard: !JokerDefinition {Id: 9100, OnCardScoredEffect: !ModifyScoreAndMulitplierOfCardEffect {MultiplierIncrease: {baseValue: 1}}}
PlusOne: !JokerDefinition {Id: 9101, Data: {AdditionalFlatMultiplier: 1}}
Doubler: !JokerDefinition {Id: 9102, Data: {BonusMultiplier: 1}}
Echo: !JokerDefinition {Id: 9103, OnCardScoredEffect: !RetriggerPlayedCard {}}
OneShot: !JokerDefinition
  Id: 9104
  Data: {AdditionalFlatMultiplier: 4}
  AfterHandScoredEffect: !TriggerGameEffectOnScored {onScored: [!DestroyCard {}]}
Inspector: !JokerDefinition
  Id: 9105
  AfterHandScoredEffect: !ModifyScoreAndMultiplierEffect
    Requirements: [!CustomAllCardsMust {AllCardsMust: !RankIs {oneOfTheseRanks: [5]}}]
    ScoreIncrease: {baseValue: 100}

Doubling: !Blind {Id: 9100, ScoringModifiers: [!ModifyScoringEffect {MultiplierIncrease: {multiplier: 2}}]}
Generous: !Blind
  Id: 9101
  EnemyVisualTemplate: CairnWarden
  ScoringModifiers: [!ModifyScoringEffect {ScoreIncrease: {baseValue: 0.5}, MultiplierIncrease: {baseValue: 1}}]
Wager: !GambitDefinition {Id: 9100, ScoringModifiers: [!ModifyScoringEffect {MultiplierIncrease: {multiplier: 1.5}}]}
)";

class ScoringTest : public RulesTest {
protected:
    ScoringTest() { LaunchRules(Cards); }

    void SetSuitMultipliers(const std::vector<std::pair<const char*, float>>& entries) {
        match->suitMultipliers.clear();
        for (const auto& [suit, factor] : entries) match->suitMultipliers.push_back({Named<Suit>(suit), factor});
    }

    std::string Preview() {
        // Gives the figures time to finish counting, since they do not jump to a new value.
        StepSeconds(0.7);
        return Format("{0}: {1} x {2}", At<Label>("ScorePlate/HandName")->Text(), At<Label>("ScoreBox/Figure")->Text(),
                      At<Label>("MultiplierBox/Figure")->Text());
    }
};

TEST_F(ScoringTest, AHandIsScoredInOrderFromItsLevelToTheSuitMultiplier) {
    StartMatch("Generous", "Wager");
    // The deck takes its turn before the blind: 60 × 2 + 1 = 121, where the other order would give
    // 122.
    game->ChosenDeck->ScoringModifiers = Named<Blind>("Doubling")->ScoringModifiers;
    game->LevelUpHand(Named<HandCriteria>("RulesPair"), 1);
    game->BaseScore = 5;
    game->BaseScorePerRound = 2;
    game->BaseMultiplier = 1;
    game->BonusMultiplier = 0.5f;
    for (const char* joker : {"PerCard", "PlusOne", "Doubler"}) Give(joker);
    // Only the two sevens score. The 2C goes to the discard pile with them but adds no rank and
    // does not stop the hearts from applying; the 9S stays in the hand for its held effect.
    const CardList hand = SetHand("7H 7H 2C 9S");
    Modify(hand[0], "HalfAgain");
    Modify(hand[1], "PlusThree");
    Modify(hand[3], "HeldCharm");
    // The total is cut to a whole number before the suit factor and again after it: 9347 × 4.5 =
    // 42061.5 gives 42061, while 9347.25 × 4.5 would give 42062.
    SetSuitMultipliers({{"Hearts", 4.5f}});

    // Level and run: 37 × (3 + 1) × 1.5 = 6. Held: (6 + 2) × 2 = 16. Cards: 51 × (16 × 1.5 + 1 + 3 + 1) = 29.
    // Jokers: (29 + 1) × 2 = 60. Deck, blind, gambit: 51.5 × (60 × 2 + 1) × 1.5 = 9347.25. Hearts: 9347 × 4.5.
    EXPECT_EQ(Play("7H 7H 2C"), 42061);
    EXPECT_EQ(match->Discard()->Count(), 3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScoringTest, ThePreviewFollowsTheSelectionAndOneCardTooManyIsRefused) {
    StartMatch();
    SetHand("2H 5H 5H 9H KH 3C");
    EXPECT_EQ(Preview(), ": 0 x 1");
    EXPECT_FALSE(match->playButton->Interactable());

    // The preview shows the poker hand alone: 20 x 2, without the ten points that the two fives
    // would add.
    Select("5H 5H");
    EXPECT_EQ(Preview(), "Pair Lvl. 1: 20 x 2");
    EXPECT_TRUE(match->playButton->Interactable());

    Select("5H 5H 9H KH 3C 2H");
    EXPECT_FALSE(InHand("2H")->Movement->selected);
    EXPECT_EQ(match->Hand()->GetSelectedCards().size(), 5u);

    Select("2H 5H 5H 9H KH");
    EXPECT_EQ(Preview(), "Flush Lvl. 1: 40 x 4");
}

TEST_F(ScoringTest, ACardThatAlwaysScoresTakesItsPlaceInPlayOrder) {
    StartMatch();
    const CardList hand = SetHand("2C 5H 5S");
    // The stone doubles the 2 before PlusThree adds its 3, which makes 7. Scored after the pair,
    // it would double 5 and make 10.
    Modify(hand[0], "Boulder");
    Modify(hand[1], "PlusThree");
    EXPECT_EQ(Play("2C 5H 5S"), (20 + 50 + 10) * (2 * 2 + 3));

    Modify(SetHand("3C").front(), "Boulder");
    EXPECT_EQ(Play("3C"), 50 * 2) << "with no poker hand it starts from 0 × 1";
}

TEST_F(ScoringTest, EachRetriggerIsAnsweredByTheJokersButADisabledCardIsNot) {
    StartMatch();
    for (const char* joker : {"Echo", "Echo", "PerCard"}) Give(joker);
    // The first five scores once and twice more for the Echoes, and PerCard adds 1 each time. The
    // muted one still forms the pair but gives neither rank nor retriggers.
    Modify(SetHand("5H 5S").back(), "Muted");
    EXPECT_EQ(Play("5H 5S"), (20 + 3 * 5) * (2 + 3));
}

TEST_F(ScoringTest, ChangesBetweenHandsAreSpentByTheNextHandOnly) {
    StartMatch();
    match->HandData()->UpdateScore(6);
    // Between hands the multiplier rests at 1, so setting it to 3 carries a change of 2 into the
    // next hand.
    match->HandData()->UpdateMultiplier(3);
    match->AdditionalBonusMultiplierForNextRound = 1;
    EXPECT_EQ(PlayHand("4C"), (10 + 6 + 4) * (1 + 2) * 2);
    EXPECT_EQ(PlayHand("4C"), 14);
}

TEST_F(ScoringTest, TheHighestSuitMultiplierThatFitsEveryScoringCardApplies) {
    game->MaxPlays = 9;
    StartMatch();
    // 5C makes 15 × 0.5 = 7.5, cut to 7. The pair of a heart and a spade fits no single suit and
    // stays at 60. In 5H 2S only the five scores, so hearts apply.
    SetSuitMultipliers({{"Clubs", 0.5f}, {"Hearts", 2}, {"Spades", 3}, {"Diamonds", 1}});
    EXPECT_EQ(PlayHand("5C"), 7);
    EXPECT_EQ(PlayHand("5H 5S"), 60);
    EXPECT_EQ(PlayHand("5H 2S"), 30);

    Modify(SetHand("5D").front(), "AnySuit");
    EXPECT_EQ(Play("5D"), 45);
    // The 5D still has AnySuit from the hand before, so clubs fit it too. The diamonds' factor of
    // 1 does not outrank a real change: 15 × 0.5 gives 7.
    SetSuitMultipliers({{"Diamonds", 1}, {"Clubs", 0.5f}});
    EXPECT_EQ(PlayHand("5D"), 7);

    Modify(SetHand("2C").front(), "Suitless");
    EXPECT_EQ(Play("2C"), 8) << "the suit under the stone does not count";
}

TEST_F(ScoringTest, ANegativeTotalHealsOnlyWhenAllowedAndNeverPastFullHealth) {
    StartMatch();
    // Takes 15 health first, so that there is something to heal. The later total of -85 then gives
    // back no more than those 15.
    PlayHand("5C");
    game->BaseScore = -100;
    EXPECT_EQ(PlayHand("5C"), 0);
    match->PreventNegativeScore = false;
    EXPECT_EQ(PlayHand("5C"), -15);
}

TEST_F(ScoringTest, AJokerThatDestroysItselfDoesNotCostTheNextOneItsTurn) {
    StartMatch();
    for (const char* joker : {"OneShot", "Doubler", "PlusOne"}) Give(joker);
    // OneShot is gone after adding its 4, and Doubler must still get its turn: 5 × 2 + 1 = 11.
    EXPECT_EQ(PlayHand("5C"), 15 * ((1 + 4) * 2 + 1));
    EXPECT_EQ(match->Jokers()->Count(), 2);
}

TEST_F(ScoringTest, ADestroyedCardFinishesItsRetriggersOnlyWhenItIsToWaitForThem) {
    StartMatch();
    Give("Echo");
    Give("Echo");
    Modify(SetHand("5C").front(), "SlowBurning");
    EXPECT_EQ(Play("5C"), 10 + 3 * 5);
    Modify(SetHand("5H").front(), "Brittle");
    EXPECT_EQ(Play("5H"), 10 + 5);
    EXPECT_EQ(game->OwnedDeck.size(), 50u);
}

TEST_F(ScoringTest, PlayedCardsThatWereDestroyedStillCountForJokersAndSuits) {
    StartMatch();
    Give("Inspector");
    SetSuitMultipliers({{"Hearts", 2}});
    // All three cards are destroyed while scoring, before Inspector looks at their ranks and the
    // hearts factor at their suits.
    for (const Ref<Card>& card : SetHand("5H 5H 5H")) Modify(card, "Brittle");
    EXPECT_EQ(Play("5H 5H 5H"), (30 + 15 + 100) * 3 * 2);
}

/// Puts a copy of its card into the hand whenever another is played.
class Multiplying final : public CardModifier, public ICardInHandDuringPlay {
    Routine OnCardInHandDuringPlay(Ref<MatchManager> match, Ref<Card> card) const override {
        // The copy joins the hand while the cards held in it are still taking their turns.
        match->GameManager()->CopyCard(card)->AquireToCorrectHolder(true, true);
        co_await NextFrame();
    }
};

TEST_F(ScoringTest, AHeldCardThatCopiesItselfDoesSoOnce) {
    StartMatch();
    SetHand("5C 9H").back()->AddModifier(Resources::Create<Multiplying>("Multiplying"));
    Play("5C");
    EXPECT_EQ(game->OwnedDeck.size(), 53u);
}

TEST_F(ScoringTest, HugeDamageIsShownAndRecordedWithoutWrapping) {
    StartMatch();
    match->enemyCurrentHealth = match->enemyMaxHealth = 1e10;
    // With the 15 points of the hand and its multiplier of 1 the factors are 65536 and 131072.
    // Their product, 8589934592, does not fit into 32 bits.
    game->BaseScore = 65536 - 15;
    game->BaseMultiplier = 131072 - 1;
    SetHand("5C");
    Select("5C");
    match->PlaySelectedCards();
    EXPECT_TRUE(StepUntil([&] { return match->scoreTallyDisplay->Text() == "8589934592"; }));
    Settle();
    EXPECT_EQ(At<Label>("EnemyPlate/HealthLeft")->Text(), "1.41E+9");

    // The second blow exceeds the 1.41 billion health that is left, yet it is recorded in full.
    PlayHand("5C");
    EXPECT_EQ(game->Stats().GetStat(RunFloatStats::HighestDamageDealt), 8589934592.0f);
    EXPECT_EQ(game->Stats().GetStat(RunFloatStats::DamageDealt), 17179869184.0f);
}

TEST_F(ScoringTest, AnUndefinedTotalWinsNothingAndAnOverflowingOneStaysFinite) {
    StartMatch();
    game->BaseScore = std::numeric_limits<float>::infinity();
    // -1 cancels the hand's multiplier of 1, and infinity times 0 is not a number.
    game->BaseMultiplier = -1;
    EXPECT_EQ(PlayHand("5C"), 0);

    // 1e30 × 1e30 = 1e60 fits a double but not a float. Two blows beat the 1.5e60 health, and the
    // float statistics stop at their largest value.
    game->BaseScore = game->BaseMultiplier = 1e30f;
    match->enemyCurrentHealth = match->enemyMaxHealth = 1.5e60;
    PlayHand("5C");
    PlayHand("5C");
    EXPECT_FALSE(match->EnemyIsAlive());
    for (const RunFloatStats stat : {RunFloatStats::HighestDamageDealt, RunFloatStats::DamageDealt})
        EXPECT_EQ(game->Stats().GetStat(stat), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerDataManager::Profile().GetStat(PlayerFloatStats::TotalDamageDealt),
              std::numeric_limits<float>::max());
}

} // namespace
