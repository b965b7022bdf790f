/*
 * Follows the turn loop of a match from the first deal through plays, discards, refills and enemy
 * attacks to a win or the end of the run. Tests set up a hand, act, and wait for the match to
 * settle before they look at health, piles and counters. Some step in halfway instead, with
 * StepUntil, to act while cards are being dealt or destroyed. The expected values rest on a hand
 * of 8, a deck of 52, 100 health, 3 plays, 3 discards and a blow of 20, unless a test or blind
 * changes them.
 */
#include "cards/definitions/ConsumableCardDefinition.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "presentation/cards/CardMovement.h"
#include "screens/shop/ShopUI.h"
#include "support/game/RulesTest.h"

namespace {

constexpr const char* Cards = R"(
Hex: !DisableScoringForCardModifier {Id: 9100, RemoveAtMatchEnd: true}
Mask: !FaceCard {Id: 9101, RemoveAtMatchEnd: true}
Heirloom: !GameEffectInHand {Id: 9102, onAfterMatch: [!AddCoin {coinAmount: 7}, !DestroyCard {}]}
Refund: !TriggerGameEffects {Id: 9103, onDiscard: [!AddCoin {coinAmount: 2}, !DestroyCard {}]}
Fickle: !TriggerGameEffects {Id: 9104, onScored: [!DestroyCard {chance: 0.5}]}
Keepsake: !GameEffectInHand {Id: 9105, onAfterMatch: [!DestroyCard {AfterRetrigger: true}]}
Idler: !JokerDefinition {Id: 9100}
Stamina: !JokerDefinition
  Id: 9101
  MetaEffect: !ModifyMatchValuesJokerEffect {valueModifiers: [!ModifyPlayCount {Modification: !AddInt {Amount: 1}}]}
Burn: !DestroyCardSpell {Id: 9102, NumberOfCards: 1}
Hexer: !Blind {Id: 9100, EnemyVisualTemplate: CairnWarden, CardModifiers: [{Modifier: Hex}, {Modifier: Mask}]}
Hasty: !Blind
  Id: 9101
  EnemyVisualTemplate: CairnWarden
  damageOnFail: 35
  MatchValueModifications: [{valueModifiers: [!ModifyPlayCount {Modification: !SetInt {Amount: 1}}]}]
Faceless: !Blind {Id: 9102}
)";

class TurnLoopTest : public RulesTest {
protected:
    TurnLoopTest() { StartRun(Cards); }

    // The button can be tapped only some time after the results appear, so waiting for it covers
    // the whole ending.
    bool ReachesGameOver() {
        return StepUntil([] { return CanTap("GameOver/NewRun"); }, 15);
    }
};

TEST_F(TurnLoopTest, WhenPlaysRunOutTheEnemyStrikesAndTheTurnRefillsToItsStartingValues) {
    Give("Stamina");
    StartMatch("Hasty");
    // Hasty sets the plays to 1 and Stamina then adds 1. In the other order the blind would wipe
    // out the joker's play.
    ASSERT_EQ(match->PlaysLeft(), 2);
    SetHand("2C 3C 4C");
    Discard("2C");
    Play("3C");
    EXPECT_EQ(game->Health, 100);
    // 52 less the 8 cards in the refilled hand and the 2 in the discard pile.
    EXPECT_EQ(At<Label>("DeckCount")->Text(), "42/52");

    Play("4C");
    EXPECT_EQ(game->Health, 65);
    EXPECT_EQ(match->PlaysLeft(), 2);
    EXPECT_EQ(match->DiscardsLeft(), 3);
    EXPECT_EQ(match->Hand()->Count(), 8);
    // Unlike the plays left, the total is not reset by the new turn.
    EXPECT_EQ(match->TotalPlays, 2);
}

TEST_F(TurnLoopTest, ALastPlayThatKillsWinsUnhurtAndCommitsTheStatistics) {
    StartMatch("Hasty");
    SetHand("2C 3C");
    Discard("2C 3C");
    // Statistics of a match reach the run only when it is won.
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::CardsDiscarded), 0);

    WinMatch();
    EXPECT_EQ(game->Health, 100);
    EXPECT_EQ(game->Round, 1);
    EXPECT_EQ(match->Deck()->Count(), 52);
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::CardsDiscarded), 2);
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::CardsPlayed), 1);
    EXPECT_EQ(At<Label>("EnemyPlate/HealthLeft")->Text(), "0");
}

TEST_F(TurnLoopTest, TheLastBlowEndsTheRunAndItsButtonStartsAfresh) {
    StartMatch("Hasty");
    // Exactly the damage of Hasty's blow, so health reaches 0 and not less.
    game->SetHealth(35);
    PlayHand("2C");
    EXPECT_FALSE(game->IsInGame());
    ASSERT_TRUE(ReachesGameOver());

    Tap("GameOver/NewRun");
    Step(3);
    // The old run's manager is destroyed with its scene, which makes the reference false, and a
    // new one waits at the main menu.
    EXPECT_FALSE(game);
    EXPECT_TRUE(Scene::Find<GameManager>()->OnMainMenu());
}

TEST_F(TurnLoopTest, TheResultsHoldTheirButtonBackUntilTheFiguresAreIn) {
    StartMatch("Hasty");
    game->SetHealth(35);
    PlayHand("2C");
    const auto isShown = [](const char* path) { return Scene::FindByPath(path)->ActiveInHierarchy(); };
    ASSERT_TRUE(StepUntil([&] { return isShown("GameOver"); }, 15));
    Step();
    EXPECT_FALSE(isShown("GameOver/Figures"));
    EXPECT_FALSE(CanTap("GameOver/NewRun"));
    // The figures come within 0.6 s and the button within a further 0.8 s, so there is a moment
    // with figures but no button.
    StepSeconds(0.6);
    EXPECT_TRUE(isShown("GameOver/Figures"));
    EXPECT_FALSE(CanTap("GameOver/NewRun"));
    StepSeconds(0.8);
    EXPECT_TRUE(CanTap("GameOver/NewRun"));
}

TEST_F(TurnLoopTest, AHandSizeOfNothingLoses) {
    game->CardsPerHand = 0;
    StartMatch();
    EXPECT_TRUE(ReachesGameOver());
}

TEST_F(TurnLoopTest, AnEmptyDeckCostsAHitToReshuffleAndOneForEachCardThatIsStillMissing) {
    StartMatch();
    match->ReshuffleDiscardOnEmptyDeck = match->HurtOnReshuffle = true;
    SetHand("2C 3C 4C 5C 6C 7C");
    // Discarding 2C leaves 5 cards of 8. Reshuffling costs one blow and brings the 2C back as the
    // sixth card; the two places that stay empty cost a blow each, three in all.
    match->Deck()->ClearCards(true);
    Discard("2C");
    EXPECT_EQ(match->Hand()->Count(), 6);
    EXPECT_EQ(game->Health, 100 - 3 * 20);
}

TEST_F(TurnLoopTest, WithoutReshufflingTheHandRunsShortAndAnEmptyOneLoses) {
    StartMatch();
    match->ReshuffleDiscardOnEmptyDeck = false;
    SetHand("2C 3C");
    match->Deck()->ClearCards(true);
    Discard("2C");
    EXPECT_EQ(match->Hand()->Count(), 1);
    // An empty hand with nothing to draw ends the run even at full health.
    Discard("3C");
    EXPECT_EQ(game->Health, 100);
    EXPECT_TRUE(ReachesGameOver());
}

TEST_F(TurnLoopTest, PlayAndDiscardWaitForTheFirstDealOfEveryMatch) {
    // The second round checks that the lock is set again for a new match and not just once for a
    // run.
    for (int round = 0; round < 2; ++round) {
        game->PlayNextMatch(false);
        ASSERT_TRUE(StepUntil([&] { return match->Hand()->Count() == 2; }));
        match->Hand()->Cards().front()->Movement->Select();
        EXPECT_FALSE(match->playButton->Interactable());
        // Called directly, because a disabled button alone would not show that the match itself
        // refuses.
        match->PlaySelectedCards();
        match->DiscardSelectedCards();
        EXPECT_EQ(match->TotalPlays + match->TotalDiscards, 0);

        Settle();
        // The card picked during the deal is still selected, so the button opens without another
        // choice.
        EXPECT_TRUE(match->playButton->Interactable());
        WinMatch();
    }
}

TEST_F(TurnLoopTest, ASpellThatTakesTheLastCardBringsANewHand) {
    StartMatch();
    SetHand("2C");
    Select("2C");
    const Ref<Card> spell = Give("Burn");
    Named<ConsumableCardDefinition>("Burn")->Consume(spell, game);
    EXPECT_TRUE(StepUntil([&] { return match->Hand()->Count() == 8 && match->IsWaitingForPlayer(); }, 10));
    // The spell emptied the hand without a play, so all 3 are left.
    EXPECT_EQ(match->PlaysLeft(), 3);
}

TEST_F(TurnLoopTest, LosingTheLastPlayBetweenHandsBringsTheEnemysAttack) {
    StartMatch();
    match->SetPlaysLeft(0);
    Step();
    Settle();
    EXPECT_EQ(game->Health, 80);
    EXPECT_EQ(match->PlaysLeft(), 3);
}

TEST_F(TurnLoopTest, ModifiersOfOneMatchLeaveEveryCardOfTheRun) {
    StartMatch("Hexer");
    // Given after the match began, so the blind's modifiers must reach new cards as well as those
    // already owned.
    const Ref<Card> joker = Give("Idler");
    const Ref<CardModifier> hex = Named<CardModifier>("Hex");
    ASSERT_TRUE(joker->HasModifier(hex));
    ASSERT_TRUE(game->OwnedDeck.front()->HasModifier(hex));

    WinMatch();
    EXPECT_TRUE(joker->CardModifiers().empty());
    for (const Ref<Card>& card : game->OwnedDeck)
        EXPECT_FALSE(card->HasModifier(hex) || card->HasModifier(Named<CardModifier>("Mask"))) << card->ToString();
}

TEST_F(TurnLoopTest, CardsDestroyedByADiscardOrByTheWinAreGoneWhenPlayGoesOn) {
    StartMatch();
    const int money = game->Money();
    Modify(SetHand("2C").front(), "Refund");
    Discard("2C");
    EXPECT_EQ(match->Discard()->Count(), 0);
    EXPECT_EQ(game->Money(), money + 2);

    match->enemyCurrentHealth = 1;
    // The 4C is held, not played. Its 7 coins join the 2 from the discard to make 9, and with both
    // cards destroyed 50 of 52 return to the deck.
    Modify(SetHand("3C 4C").back(), "Heirloom");
    Play("3C");
    EXPECT_EQ(match->Deck()->Count(), 50);
    EXPECT_EQ(game->Money(), money + 9);
}

TEST_F(TurnLoopTest, AConsumableThrownAwayAsTheWinCrumblesACardIsGoneWithTheMatch) {
    StartMatch();
    const Ref<Card> spell = Give("Burn");
    const Ref<Card> keepsake = SetHand("3C 4C").back();
    Modify(keepsake, "Keepsake");
    match->enemyCurrentHealth = 1;
    Select("3C");
    match->PlaySelectedCards();
    // Stops in the middle of the win, while the card is still being destroyed, so that the spell
    // is thrown away during that work.
    ASSERT_TRUE(StepUntil([&] { return keepsake->IsDestroying(); }));
    game->DestroyCard(spell);
    Settle();
    EXPECT_EQ(game->ConsumableCardHolder->Count(), 0);
}

TEST_F(TurnLoopTest, AJokerSoldDuringTheDealIsGoneBeforeTheNextMove) {
    StartMatch();
    const Ref<Card> joker = Give("Idler");
    SetHand("2C");
    Select("2C");
    match->DiscardSelectedCards();
    // Three cards are in the hand and five still to come, so the sale falls within the deal.
    ASSERT_TRUE(StepUntil([&] { return match->Hand()->Count() == 3; }));
    game->ShopUI->SellCard(joker);
    Settle();
    EXPECT_EQ(match->Jokers()->Count(), 0);
}

TEST_F(TurnLoopTest, OneSeedGivesOneCourseOfPlayAtAnyGameSpeed) {
    std::vector<std::pair<double, Random::State>> outcomes;
    for (const float speed : {0.5f, 4.0f}) {
        RelaunchRules();
        // Both passes start from the same seed, and Fickle draws a chance for each scored card. A
        // draw that depended on frames or time would make the random states differ.
        Random::SeedAll(7);
        Time::SetScale(speed);
        StartMatch();
        for (const Ref<Card>& card : game->OwnedDeck) Modify(card, "Fickle");
        for (int hand = 0; hand < 11; ++hand) {
            // Full health before each hand keeps the enemy's blows from ending the run early.
            game->SetHealth(100);
            // The loop runs over a copy of the hand. It tries to select every card, and the match
            // refuses those beyond the fifth.
            for (const Ref<Card>& card : CardList(match->Hand()->Cards())) card->Movement->Select();
            match->PlaySelectedCards();
            Settle();
        }
        outcomes.emplace_back(match->enemyCurrentHealth, Random::Global().GetState());
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

TEST_F(TurnLoopTest, ABlindWithoutAFighterIsReportedAndCanStillBeFought) {
    StartMatch("Faceless");
    // The fault in the data is logged once and the match goes on without a figure for the enemy.
    EXPECT_EQ(TakeLog(LogLevel::Error, "Blind: Faceless is missing EnemyVisualTemplate"), 1);
    WinMatch();
    EXPECT_EQ(game->Round, 1);
}

} // namespace
