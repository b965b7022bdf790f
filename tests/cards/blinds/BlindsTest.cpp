/*
 * Checks what a blind pays and what the ability on a skipped blind does to jokers, the next match
 * or the shop. The constructor starts a run and extends its joker list, so each test begins with
 * that in place. `SkipFor` puts an ability on the first blind and skips it; the ability then acts
 * at once or stays in `ActiveAbilities` until it can. Checking that list shows whether it was used
 * up.
 */
#include "cards/blinds/Blind.h"

#include "cards/blinds/Ability.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "screens/shop/ShopUI.h"
#include "support/game/RulesTest.h"

namespace {

/// No shipped joker has the rarity 77.
constexpr const char* Abilities = R"(
Twin: !JokerDefinition {Id: 9100, Rarity: 77}
OtherTwin: !JokerDefinition {Id: 9101, Rarity: 77}
Markdown: !ShopOnlyModifier {Id: 9100}
TwoJokers: !AddRandomJoker {Id: 9100, possibleRarities: [77], numberToAdd: 2}
Gift: !GiveCardAbility {Id: 9101, cardDefinition: Twin}
Ambuscade: !ModifyNextMatchAbility
  {Id: 9102, RequiredScoreModifier: {baseValue: 1, multiplier: 0.5}, PlaysLeftModifier: {multiplier: 1.5}, HandSizeModifier: {baseValue: -1}}
Rumour: !AddToJokerShopAbility {Id: 9103, possibleRarities: [77], Modifiers: [Markdown]}
Sale: !ModifyShopCostAbility {Id: 9104, CostModifier: Markdown}
Usual: !Blind {Id: 9100, EnemyVisualTemplate: CairnWarden}
)";

class BlindsTest : public RulesTest {
protected:
    // Puts both twins on the run's list of jokers, so a random pick of rarity 77 has exactly these
    // two to choose from.
    BlindsTest() {
        StartRun(Abilities);
        for (const char* name : {"Twin", "OtherTwin"})
            game->AllCards->Jokers->Cards.Elements.push_back({1, Named<CardDefinition>(name)});
    }

    // Goes back to the first blind each time, so a test can call it repeatedly. The tag has to be
    // in place before the skip that awards it.
    void SkipFor(std::string_view ability) {
        game->BlindSelectIndex = 0;
        game->GeneratedMatches[0]->SkipTag = Named<Ability>(ability);
        game->SkipBlind();
    }
};

TEST_F(BlindsTest, InterestIsAFifthRoundedDownWithinTheCap) {
    StartMatch("Usual");
    InterestBlindReward& interest = Named<Blind>("Usual")->Interest;
    // A fifth of 23 is 4.6, paid as 4, and a fifth of 40 is 8, held to 5. Debts pay nothing unless
    // negative interest is allowed; then -10 costs 2 and -99 stops at -5.
    for (const auto& [money, canBeNegative, paid] :
         {std::tuple(23, false, 4), {40, false, 5}, {-10, false, 0}, {-10, true, -2}, {-99, true, -5}}) {
        game->SetMoney(money);
        interest.CanBeNegative = canBeNegative;
        EXPECT_EQ(interest.CalculateReward(match), paid) << money;
    }
}

TEST_F(BlindsTest, AUsualBlindPaysInterestThenThreeThenOneForEachPlayLeft) {
    game->SetMoney(23);
    StartMatch("Usual");
    WinMatch();
    using testing::Field;
    constexpr auto amount = &MatchRewards::Line::Amount;
    // The order matters as well: interest on 23, the fixed 3, then 2 for the plays that are left.
    EXPECT_THAT(game->UnpaidRewards().Lines,
                testing::ElementsAre(Field(amount, 4), Field(amount, 3), Field(amount, 2)));
    EXPECT_EQ(game->UnpaidRewards().DungeonPoints, 0);
}

TEST_F(BlindsTest, GivenJokersStopAtAFullRowAndWaitWhenThereAreNone) {
    game->JokerHolder->SetMaxCardsBase(1);
    SkipFor("TwoJokers");
    // One place means one joker although the ability offers two, and it still counts as used up.
    EXPECT_EQ(game->JokerHolder->Count(), 1);
    EXPECT_TRUE(game->ActiveAbilities.empty());

    game->JokerHolder->SetMaxCardsBase(5);
    SkipFor("TwoJokers");
    // One twin is already in the row, so the other is added and nothing is left for the second
    // joker. The ability reports this and stays active.
    EXPECT_EQ(TakeLog(LogLevel::Error, "No jokers available to add"), 1);
    SkipFor("Gift");
    // The gift names its card outright, so it can hand out a `Twin` even though both are in the
    // row, making three.
    EXPECT_EQ(game->JokerHolder->Count(), 3);
    EXPECT_THAT(game->ActiveAbilities, testing::ElementsAre(Named<Ability>("TwoJokers")));
}

TEST_F(BlindsTest, AMatchAbilityChangesTheNextMatchAndIsUsedUp) {
    SkipFor("Ambuscade");
    StartMatch();
    EXPECT_EQ(std::tuple(match->enemyMaxHealth, match->enemyCurrentHealth), std::tuple(500'000, 500'000));
    // Plays and hand size are changed by the ability, while discards, for which it has no
    // modifier, keep their usual number.
    EXPECT_EQ(std::tuple(match->PlaysLeft(), match->DiscardsLeft(), match->Hand()->Count()), std::tuple(4, 3, 7));
    EXPECT_TRUE(game->ActiveAbilities.empty());
}

TEST_F(BlindsTest, ShopAbilitiesWaitForAStockAndMarkIt) {
    ShopUI& shop = *game->ShopUI;
    const auto markdown = Named<CardModifier>("Markdown");
    SkipFor("Rumour");
    // The ability has nothing to act on when the blind is skipped, so its effect is looked for
    // once the shop is stocked.
    shop.GenerateShopItems();
    EXPECT_EQ(shop.cardsForSaleHolder->Cards().at(0)->CardDefinition()->Rarity, 77);
    EXPECT_TRUE(shop.cardsForSaleHolder->Cards().at(0)->HasModifier(markdown));
    // `Rumour` marks the joker it adds and not the offer beside it, whereas `Sale` below marks
    // each offer in each row.
    EXPECT_FALSE(shop.cardsForSaleHolder->Cards().at(1)->HasModifier(markdown));

    SkipFor("Sale");
    shop.GenerateShopItems();
    for (const auto& row : shop.AllCardHolders())
        for (const Ref<Card>& offer : *row) EXPECT_TRUE(offer->HasModifier(markdown));
    EXPECT_TRUE(game->ActiveAbilities.empty());
}

} // namespace
