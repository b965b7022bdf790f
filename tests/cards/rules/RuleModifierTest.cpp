/*
 * Checks rules that reach beyond a single card: modifiers given out by suit, scores that scale
 * with a count, and values changed for a match, the run or the shop. Each test compares the state
 * after the rule has been applied, and often after it has been applied twice, to tell values that
 * add up from values that are simply set.
 */
#include "cards/definitions/CardDefinitionList.h"
#include "cards/spells/SpellDefinition.h"
#include "screens/shop/ShopUI.h"
#include "support/game/EffectsTest.h"

namespace {

using RuleModifierTest = EffectsTest;

TEST_F(RuleModifierTest, ASuitRuleFollowsACardThatChanges) {
    Define("Mark", "CardModifier");
    Define("Wild", "WildSuit");
    Define("Stone", "StoneCard");
    Define("ToSpades", "ChangeSuitSpell", "NewSuit: Spades");
    Define("ToHearts", "ChangeSuitSpell", "NewSuit: Hearts");
    DefineJoker("Rule", "MetaEffect: !ModifyDeck {CardModifiers: [{AffectedSuits: [Hearts], Modifier: Mark}]}");
    Begin();
    const CardList hand = SetHand("2H 3S 4S 5H");
    Modify(hand[2], "Wild");
    Modify(hand[3], "Stone");
    // Gives one character for each card in the order of the hand, with a star where the rule has
    // marked it.
    const auto marked = [&] {
        std::string marks;
        for (const Ref<Card>& card : hand) marks += card->HasModifier(Named<CardModifier>("Mark")) ? '*' : '-';
        return marks;
    };
    Give("Rule");
    // The wild spade counts as a heart, and the stone 5 of hearts does not.
    EXPECT_EQ(marked(), "*-*-");

    Select("2H");
    Named<SpellDefinition>("ToSpades")->Consume(Give("ToSpades"), game);
    EXPECT_EQ(marked(), "--*-");
    // The first card is now a spade and has to be selected by its new name.
    Select("2S 3S");
    Named<SpellDefinition>("ToHearts")->Consume(Give("ToHearts"), game);
    // Both changed cards gain the mark without the joker being given again, while the stone card
    // stays unmarked.
    EXPECT_EQ(marked(), "***-");
}

TEST_F(RuleModifierTest, ScoringPerXScalesWithItsSource) {
    // Each step adds 10 to the 20 of a lone king, played first out of four cards with one discard left.
    const struct {
        // Money is the source unless PerXType names another, and 5 is the default size of a step.
        // Floor makes 23 / 5 into 4 steps and Ceiling makes 21 / 5 into 5. Round takes halves to
        // the even number: 12.5 becomes 12 and 13.5 becomes 14. Without rounding, 6 / 4 counts as
        // 1.5 steps and adds 15.
        const char* fields;
        int money;
        // The counts are taken during the play. Three cards are left in hand, 48 in the deck and
        // none in the discard, and the attack being made is already spent, which leaves 2 of 3.
        double damage;
    } rows[] = {
        {"rounding: Floor", 23, 60},
        {"rounding: Ceiling", 21, 70},
        {"rounding: Round, PerX: 2", 25, 140},
        {"rounding: Round, PerX: 2", 27, 160},
        {"PerX: 4", 6, 35},
        {"PerX: 5", -5, 20},
        {"CanGoNegative: true", -5, 10},
        {"MultiplierIncrease: {multiplier: 2}", 15, 50 * 8},
        {"PerXType: CurrentHP, PerX: 10", 0, 90},
        {"PerXType: MaxHP, PerX: 10", 0, 120},
        {"PerXType: CardsInHand, PerX: 1", 0, 50},
        {"PerXType: CardsInDeck, PerX: 1", 0, 500},
        {"PerXType: CardsInDiscard, PerX: 1", 0, 20},
        {"PerXType: PlayedCards, PerX: 0.25", 0, 60},
        {"PerXType: NumberOfJokers, PerX: 0.5", 0, 40},
        {"PerXType: DiscardsLeft, PerX: 1", 0, 30},
        {"PerXType: AttacksLeft, PerX: 1", 0, 40},
        {"PerXType: PlayingCardsOwned, PerX: 1", 0, 540},
    };
    for (int i = 0; const auto& row : rows)
        DefineJoker(Format("J{0}", i++), Format("AfterHandScoredEffect: !ScorePerX {{ScoringEffect: !ModifyScoringPerX "
                                                "{{ScoreIncrease: {{baseValue: 10}}, {0}}}}}",
                                                row.fields));
    Begin();
    game->Health = 70;
    match->SetDiscardsLeft(1);

    for (int i = 0; const auto& row : rows) {
        const Ref<Card> joker = Give(Format("J{0}", i++));
        game->SetMoney(row.money);
        match->SetPlaysLeft(3);
        // Brings back the cards of the row before, so the deck and discard counts do not depend on
        // the order of the rows.
        match->Discard()->SendAllCardsTo(match->Deck(), true);
        SetHand("KH 2C 3C 4C");
        EXPECT_EQ(Play("KH"), row.damage) << row.fields;
        // Each row must find its own joker alone, or NumberOfJokers and the damage would include
        // the earlier ones.
        Crumble(joker);
    }
}

TEST_F(RuleModifierTest, MatchValuesApplyAsTheMatchStarts) {
    DefineJoker("Rules", R"(MetaEffect: !ModifyMatchValuesJokerEffect {valueModifiers: [
      !ModifyPlayCount {Modification: !AddInt {Amount: 2}}, !ModifyDiscardCount {Modification: !SetInt {Amount: 1}},
      !ModifyHandSize {Modification: !SubtractInt {Amount: 2}}, !ModifySelectAmount {Modification: !SetInt {Amount: 4}},
      !ModifySuitMultiplier {suit: Hearts, Modification: !MultiplyFloat {Amount: 1.5}},
      !ModifySuitMultiplier {suit: Hearts, Modification: !MultiplyFloat {Amount: 1.5}}]})");
    // The run and the match are started separately, so that the joker is already held when the
    // match sets its values.
    StartRun(yaml);
    Give("Rules");
    StartMatch();
    // From 3 plays and a hand of 8, the changes give 3 + 2 = 5 and 8 - 2 = 6. Discards and
    // selection are set outright.
    EXPECT_EQ(
        std::tuple(match->StartingPlays(), match->StartingDiscards(), match->Hand()->Count(), match->maxSelectedCards),
        std::tuple(5, 1, 6, 4));
    // The two changes to the same suit multiply: 1.5 × 1.5 = 2.25.
    EXPECT_EQ(PlayHand("KH"), 20 * 2.25);
}

TEST_F(RuleModifierTest, RunAndShopValuesAddUpWhenAppliedTwice) {
    // The list must exist under this name, because the blessings add their card to it.
    yaml += "Pool: !CardDefinitionList {}\n";
    for (const char* name : {"First", "Second"})
        Define(name, "BlessingDefinition", R"(GameValueModifications: [
          !AddBaseScoreAndMultiplierPermenant {BaseScore: 1, BaseMultiplier: 2, BonusMultiplier: 3},
          !AddBaseScoreAndMultiplierPermenant {BaseScore: 4, PerRound: true},
          !EnableBossBlindRerolls {}, !SetNewAnteHealPercent {HealPercentEachAnte: 0.75},
          !InterestCap {InterestCapModification: !AddInt {Amount: 3}},
          !ModifyJokerSlotCount {}, !ModifyConsumableSlotCount {AdditionalConsumableSlots: 2},
          !ModifyMaxPlaysPermenant {Modification: !AddInt {Amount: 1}},
          !ModifyPlayerHealth {Modification: !AddInt {Amount: 10}},
          !AddCardDropRates {ListToAmmend: Pool, CardDropsToAdd: [TwoOfClubs]}],
          ShopModifications: [!ShopDiscount {MultiplyWithExisting: true},
          !ShopItemCount {CardCountModification: !SetInt {Amount: 6}}, !ShopRerollCost {BaseCostModification: !SetInt {Amount: 1}}])");
    Begin();
    game->InterestCap = 5;
    match->SetPlaysLeft(2);
    Give("First");
    Give("Second");

    // The entry marked PerRound goes to a total of its own, so BaseScore is 1 + 1 and the 4 + 4 is
    // kept apart.
    EXPECT_EQ(std::tuple(game->BaseScore, game->BaseMultiplier, game->BonusMultiplier, game->BaseScorePerRound),
              std::tuple(2, 4, 6, 8));
    // The cap grows from 5 by 3 twice, while the heal share is set and stays at 0.75.
    EXPECT_EQ(std::tuple(game->CanRerollBossBlinds, game->HealPercentEachAnte, game->InterestCap, game->Health),
              std::tuple(true, 0.75f, 11, 120));
    EXPECT_EQ(std::pair(game->JokerHolder->CardLimit(), game->ConsumableCardHolder->CardLimit()), std::pair(7, 6));
    // More plays reach the running match too: the 2 that were left become 4.
    EXPECT_EQ(std::pair(game->MaxPlays, match->PlaysLeft()), std::pair(5, 4));
    // The same card is added by both blessings and is kept twice.
    EXPECT_EQ(game->AdditionalCardDropRates[Named<CardDefinitionList>("Pool")].size(), 2u);
    const ShopUI& shop = *game->ShopUI;
    // The two discounts multiply, 0.75 × 0.75, while the item count and the reroll cost are set to
    // the same number again.
    EXPECT_EQ(std::tuple(shop.CostMultiplier(), shop.ShopCardCount, shop.BaseRerollCost), std::tuple(0.5625f, 6, 1));
}

} // namespace
