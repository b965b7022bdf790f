/*
 * Drives a run's rules directly through the GameManager: what makes up an ante, what score it asks
 * for, how skips, wins and payments move the run on, and which cards it may offer. Small tables in
 * text supply the definitions, which Named looks up, so that odds and scores can be worked out by
 * hand. Tables must be launched and blind setups assigned before the run starts, because the start
 * already generates the first matches.
 */
#include "run/GameManager.h"

#include "cards/BoosterPack.h"
#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/blinds/BlindsSetupDefinition.h"
#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/ShopCardHolder.h"
#include "cards/jokers/Joker.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/shop/ShopUI.h"
#include "support/game/RulesTest.h"

using testing::ElementsAre;

namespace {

// TooLate weighs 50, so it would soon turn up if its minimum ante were ignored. Without it the
// small blinds weigh 1 and 3, which gives SmallA a quarter of the draws. Stubborn refuses GambitA,
// which leaves it GambitB, as LateGambit has a minimum ante as well.
constexpr const char* Tables = R"(
SmallA: !Blind {Id: 9100, Unskippable: false}
SmallB: !Blind {Id: 9101, Unskippable: false}
TooLate: !Blind {Id: 9102, minimumAnte: 5}
Stubborn: !Blind {Id: 9103, UnallowedGambits: [GambitA]}
BossA: !Blind {Id: 9104, CanHaveGambit: false}
BossB: !Blind {Id: 9105, CanHaveGambit: false}
FinalBoss: !Blind {Id: 9106, RequiredScoreMultiplier: 2}
GambitA: !GambitDefinition {Id: 9100}
GambitB: !GambitDefinition {Id: 9101}
LateGambit: !GambitDefinition {Id: 9102, minimumAnte: 5}
SkipA: !Ability {Id: 9100}
SkipB: !Ability {Id: 9101}
LateSkip: !Ability {Id: 9102, MinimumAnte: 5}
Drawn: !BlindsSetupDefinition
  AnteDefinitions: [{RequiredScore: 100}, {RequiredScore: 1234567}]
  SmallBlinds: {SmallA: 1, TooLate: 50, SmallB: 3}
  BigBlinds: [Stubborn]
  BossBlinds: [BossA, BossB]
  FinalBossAntes: [3]
  FinalBossBlinds: [FinalBoss]
  PossibleSkipEffects: [SkipA, LateSkip, SkipB]
  Gambits: [GambitA, LateGambit, GambitB]
)";

class GameManagerTest : public RulesTest {
protected:
    void StartWithTables() {
        LaunchRules(Tables);
        game->StandardBlindsSetup = game->DungeonModeBlindSetup = Named<BlindsSetupDefinition>("Drawn");
        StartRun();
    }

    // A match without a gambit or ability leaves its place empty but keeps the commas, so a boss
    // with neither reads "BossA,,".
    std::string Matches() const {
        std::vector<std::string> lines;
        for (const auto& next : game->GeneratedMatches)
            lines.push_back(Format("{0},{1},{2}", next->blind, next->gambit, next->SkipTag));
        return Join(" ", lines);
    }

    bool IsAllowed(std::string_view name) const { return game->IsAllowedCard(Named<CardDefinition>(name)); }
};

TEST_F(GameManagerTest, DrawsBlindGambitAndAbilityForEachMatchInTurn) {
    StartWithTables();
    for (int seed = 1; seed <= 20; ++seed) {
        game->GenerateMatches(); // Uses up the second boss, so that the next ante draws from both.
        Random::Global() = Random(seed);
        game->GenerateMatches();

        // The twin repeats the draws from the same seed in the order the game must make them:
        // blind, gambit and ability of one match before anything of the next.
        Random twin(seed);
        const char* small = twin.Value() <= 0.25f ? "SmallA" : "SmallB";
        const char* gambit = twin.Value() <= 0.5f ? "GambitA" : "GambitB";
        const char* skip = twin.Value() <= 0.5f ? "SkipA" : "SkipB";
        // A choice with a single candidate still takes a value from the generator, so without
        // these two calls the twin would fall out of step.
        twin.Value(); // The only big blind,
        twin.Value(); // and the only gambit that it allows.
        const char* boss = twin.Range(0, 2) == 0 ? "BossA" : "BossB";
        EXPECT_EQ(Matches(), Format("{0},{1},{2} Stubborn,GambitB, {3},,", small, gambit, skip, boss));
        // Equal states show that the game made no further draw, which would shift all later
        // results of a seed.
        EXPECT_EQ(Random::Global().GetState(), twin.GetState());
    }
}

TEST_F(GameManagerTest, MeetsEachBossOnceBeforeAnyAgainAndTheFinalOneAtItsAnte) {
    StartWithTables();
    const Ref<Blind> first = game->GeneratedMatches[2]->blind;
    // FinalBoss does not use up either of the two ordinary bosses. One is therefore left for ante
    // 4, and only the ante generated after that has to reshuffle.
    game->Ante = 3;
    game->GenerateMatches();
    EXPECT_EQ(game->GeneratedMatches[2]->blind, Named<Blind>("FinalBoss"));
    game->Ante = 4;
    game->GenerateMatches();
    EXPECT_NE(game->GeneratedMatches[2]->blind, first);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "All boss blinds used. Reshuffling"), 0);
    game->GenerateMatches();
    EXPECT_EQ(TakeLog(LogLevel::Warning, "All boss blinds used. Reshuffling"), 1);
}

TEST_F(GameManagerTest, ADungeonRunHasNoGambitsAndADifficultyMayReplaceBlindsAndHealth) {
    LaunchRules(Tables);
    game->DungeonModeBlindSetup = Named<BlindsSetupDefinition>("Drawn");
    const auto difficulty = Named<DifficultyDefinition>("RulesDifficulty");
    // Both changes come before the start, which generates the first ante and sets the health.
    difficulty->SmallBlindOverride.Elements = {{1, Named<Blind>("Stubborn")}};
    difficulty->HealthModifier = 0.5f;
    game->StartDungeonMode({}, Named<DeckDefinition>("RulesDeck"), 0);
    EXPECT_THAT(Matches(), testing::StartsWith("Stubborn,, Stubborn,, Boss"));
    EXPECT_EQ(std::tuple(game->Health, game->MaxHealth()), std::tuple(50, 50));
}

TEST_F(GameManagerTest, RequiredScoresFollowTheTableThenTheEndlessFormula) {
    StartWithTables();
    const auto required = [&](int ante) { return game->GetAnteDefinition(ante).RequiredScore; };
    EXPECT_EQ(required(-1), 100);
    EXPECT_EQ(required(1), 1'234'567);
    // The table has two entries, so ante 2 is the first to use the formula. It takes the last
    // entry times 1 and cuts it to two significant digits: 1,234,567 becomes 1,200,000, less than
    // the ante before.
    EXPECT_EQ(required(2), 1'200'000);

    // Overrides replace table entries one for one. The third, 7, has no entry to replace and is
    // ignored, as ante 2 still starts from 1,000,000. Digits are cut, not rounded: 145.5 million
    // gives 140 million.
    Named<DifficultyDefinition>("RulesDifficulty")->AnteScoreOverrides = {150, 1'000'000, 7};
    EXPECT_EQ(required(0), 150);
    // Factors of 1, 2.308, 11.32 and 145.5.
    EXPECT_THAT((std::array{required(2), required(3), required(4), required(5)}),
                ElementsAre(1'000'000, 2'300'000, 11'000'000, 140'000'000));

    for (int ante = 2; ante < 60; ++ante) EXPECT_GE(required(ante + 1), required(ante)) << ante;
    // Scores too large for a double stop at its greatest finite value, also when a blind's factor
    // of 2 comes on top.
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(required(std::numeric_limits<int>::max()), largest);
    EXPECT_EQ(Named<Blind>("FinalBoss")->CalculateRequiredScore(required(60)), largest);
}

TEST_F(GameManagerTest, SkippingMovesOnWithoutARoundAndNeverPastTheBoss) {
    StartWithTables();
    const Ref<Ability> ability = game->GeneratedMatches[0]->SkipTag;
    // The third call finds the boss at index 2 and changes nothing. The big blind carries no
    // ability, so two skips leave just one active.
    for (int i = 0; i < 3; ++i) game->SkipBlind();
    EXPECT_THAT(game->SkippedBlinds, ElementsAre(0, 1));
    EXPECT_EQ(std::tuple(game->BlindSelectIndex, game->Round), std::tuple(2, 0));
    EXPECT_THAT(game->ActiveAbilities, ElementsAre(ability));
}

TEST_F(GameManagerTest, ABossBeginsTheNextAnteAndTheLastOneWinsTheRunOnce) {
    StartRun();
    game->GameOverAnte = 2;
    game->HealPercentEachAnte = 0.25f;
    const Ref<Entity> banner = Scene::FindByPath("WinBanner");
    // Index 2 makes the match a boss match, and the calls then follow a win through to leaving the
    // rewards. A heal of 0.25 adds 25 of 100 health: 40 becomes 65, while 90 stops at 100.
    const auto beatBoss = [&](int health) {
        game->BlindSelectIndex = 2;
        game->SetHealth(health);
        game->OnMatchWin();
        game->ShowMatchSelectMenu();
        game->OnRewardsContinue();
        return std::tuple(game->Ante, game->Health, banner->ActiveSelf(), game->IsInShop());
    };
    EXPECT_EQ(beatBoss(40), std::tuple(1, 65, false, true));
    // Ante 2 is the GameOverAnte, so the banner shows and the shop stays shut until the run
    // continues in endless mode.
    EXPECT_EQ(beatBoss(90), std::tuple(2, 100, true, false));
    EXPECT_EQ(PlayerDataManager::Profile().GetHighestBeatenDifficulty(game->ChosenDeck), 0);

    game->ContinueInEndlessMode();
    StepSeconds(1);
    EXPECT_TRUE(game->IsInShop());
    game->HealPercentEachAnte = 0;
    EXPECT_EQ(beatBoss(40), std::tuple(3, 40, false, true));
    EXPECT_EQ(PlayerDataManager::Profile().GetStat(PlayerIntStats::TotalWins), 1);
}

TEST_F(GameManagerTest, AGambitThatCannotBePaidIsDropped) {
    StartRun("Dear: !GambitDefinition {Id: 9100, cost: 5}");
    game->GeneratedMatches[0]->gambit = Named<GambitDefinition>("Dear");
    // 3 coins and 1 of debt make 4 to spend, one short of the cost of 5.
    game->SetMoney(3);
    game->AllowedDebt = 1;
    game->PlayNextMatch(true);
    EXPECT_FALSE(match->Gambit());
    EXPECT_EQ(game->Money(), 3);
}

TEST_F(GameManagerTest, OnlyJokersAndPlayingCardsGetTheRunsCardRules) {
    LaunchRules(R"(
Dye: !WildSuit {Id: 9100}
Jester: !JokerDefinition {Id: 9100}
Potion: !HealthPotionDefinition {Id: 9101}
Favour: !BlessingDefinition {Id: 9102}
Parcel: !BoosterPackDefinition {Id: 9103}
Dyeing: !DungeonModePerk {Id: 9100, CardModifiers: [{Modifier: Dye}], AdditionalStartingCards: [Jester]}
)");
    game->StartDungeonMode({Named<DungeonModePerk>("Dyeing")}, Named<DeckDefinition>("RulesDeck"), 0);
    EXPECT_EQ(game->JokerHolder->Count(), 1);
    const auto make = [&](const char* name) {
        const Ref<Card> card = game->CreateCardForDefinition(Named<CardDefinition>(name));
        return std::tuple(card.Is<Joker>(), card.Is<BoosterPack>(), card->IsWildSuit);
    };
    EXPECT_EQ(make("Jester"), std::tuple(true, false, true));
    EXPECT_EQ(make("TwoOfClubs"), std::tuple(false, false, true));
    EXPECT_EQ(make("Potion"), std::tuple(false, false, false));
    EXPECT_EQ(make("Favour"), std::tuple(false, false, false));
    EXPECT_EQ(make("Parcel"), std::tuple(false, true, false));
}

TEST_F(GameManagerTest, OffersOnlyWhatTheRunHasEarnedAndDoesNotHold) {
    StartRun(R"(
Jester: !JokerDefinition {Id: 9100}
Veteran: !JokerDefinition {Id: 9101, MinimumAnte: 3}
Secret: !JokerDefinition {Id: 9102}
SecretKey: !WinGameUnlock {Id: 9100, CardToUnlock: Secret}
Lesson: !LevelUpHandDefinition {Id: 9103, HandCriteria: RulesPair, MinimumPlayedCount: 1}
Favour: !BlessingDefinition {Id: 9104}
GreaterFavour: !BlessingDefinition {Id: 9105, Prerequisite: Favour}
Parcel: !BoosterPackDefinition {Id: 9106}
)");
    // Checks the offer, makes one change and checks that the answer turned round. Nothing is
    // undone between calls, so their order matters: Favour is held from the GreaterFavour call on,
    // and Jester is refused once held, then allowed again when a duplicate is permitted.
    const auto flips = [&](const char* name, bool before, auto change) {
        EXPECT_EQ(IsAllowed(name), before) << name;
        change();
        EXPECT_NE(IsAllowed(name), before) << name;
    };
    flips("Veteran", false, [&] { game->Ante = 3; });
    flips("Secret", false, [&] { game->DoGameWinUnlocks(); });
    flips("Lesson", false, [&] { game->Stats().PlayHand(Named<HandCriteria>("RulesPair")); });
    flips("Lesson", true, [&] { Give("Lesson"); });
    flips("GreaterFavour", false, [&] { Give("Favour"); });
    EXPECT_FALSE(IsAllowed("Favour"));
    flips("Jester", true, [&] { Give("Jester"); });
    flips("Jester", false, [&] { game->AllowedDuplicateJokersCount = 1; });
    // A pack that already lies in the shop is not offered a second time.
    flips("Parcel", true, [&] {
        game->ShopUI->boosterPacksHolder->AddCard(game->CreateCardForDefinition(Named<CardDefinition>("Parcel")));
    });
}

} // namespace
