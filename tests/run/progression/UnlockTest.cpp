/*
 * Tests the unlocks that turn a locked joker into an available one, one kind of unlock to a test.
 * StartWith adds the joker and the unlock to the rules and starts a run, the test then plays or
 * changes statistics, and IsUnlocked is asked on both sides of the point where the requirement is
 * met. Counts that must outlast a run are carried over StartAnotherRun, which relaunches, so they
 * have to come back from the saved profile.
 */
#include "run/progression/UnlockTriggers.h"

#include "cards/definitions/CardDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "run/progression/PlayerDataManager.h"
#include "support/game/RulesTest.h"

namespace {

class UnlockTest : public RulesTest {
protected:
    /// Starts a run in which the joker `Prize` is locked behind an unlock of that kind.
    void StartWith(std::string_view kind, std::string_view fields) {
        // Doubled braces come out as single ones, while {0} and {1} take the kind and its fields.
        // With the fields "RequiredCount: 2", the last line ends in "CardToUnlock: Prize,
        // RequiredCount: 2}". Trinket is a second card for the test of discoveries.
        StartRun(Format("Prize: !JokerDefinition {{Id: 9100}}\n"
                        "Trinket: !JokerDefinition {{Id: 9101}}\n"
                        "Deed: !{0} {{Id: 9100, CardToUnlock: Prize, {1}}}\n",
                        kind, fields));
    }

    void StartAnotherRun() {
        RelaunchRules();
        StartRun();
    }

    static bool IsUnlocked() { return Named<CardDefinition>("Prize")->IsUnlocked(); }
};

TEST_F(UnlockTest, BeatenBlindsCountAcrossRuns) {
    StartWith("BeatBlindUnlock", "BeatOneOfThese: [RulesBoss], RequiredCount: 2");
    // The count after each match is 1, 1 and 2, because RulesBlind is not in the list. The check
    // at the top of the loop sees the joker still locked at 0, 1 and 1.
    for (const char* blind : {"RulesBoss", "RulesBlind", "RulesBoss"}) {
        EXPECT_FALSE(IsUnlocked());
        StartAnotherRun();
        StartMatch(blind);
        WinMatch();
    }
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(UnlockTest, CardsOfASingleRunCountOnlyInThatRunAndWhenTheMatchEnds) {
    StartWith("PlayedHandCriteriaUnlock", "RequiredCount: 4, RequiredInSingleRun: true, CountEachCard: true, Criteria: "
                                          "!CustomOneCardMust {FilterCards: true, AtLeastOneCardMust: !RankIs "
                                          "{oneOfTheseRanks: [7]}}");
    StartMatch();
    PlayHand("7S 7H 7D 2C");
    WinMatch();
    // Three sevens count and the 2C does not, so the run ends one short of 4.
    EXPECT_FALSE(IsUnlocked());

    StartAnotherRun();
    StartMatch();
    PlayHand("7S");
    WinMatch();
    // Over both runs there are now four sevens, which would be enough if the count were kept
    // between runs.
    EXPECT_FALSE(IsUnlocked());

    StartAnotherRun();
    StartMatch();
    PlayHand("7S 7H 7D 7C");
    // The fourth seven has been played, but the unlock waits for the end of the match.
    EXPECT_FALSE(IsUnlocked());
    WinMatch();
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(UnlockTest, DiscardsCountForLifeAlsoInALostRunAndUnlockOnce) {
    StartWith("DiscardedHandCriteriaUnlock", "RequiredCount: 2");
    // The first run gives 1 discard and the second takes the total to 3. The last one goes past
    // the required 2, and must not try to unlock the joker a second time.
    for (const int discards : {1, 2}) {
        EXPECT_FALSE(IsUnlocked());
        StartAnotherRun();
        StartMatch();
        for (int i = 0; i < discards; ++i) {
            SetHand("2C 3C");
            Discard("2C");
        }
        game->OnGameOver();
    }
    EXPECT_TRUE(IsUnlocked());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "already unlocked"), 0);
}

TEST_F(UnlockTest, OnlyAWholeDeckIsTested) {
    StartWith("DeckBasedUnlock", "DeckCriteria: !HandCountMustBe {MoreThanOrEqualTo: 0, LessThanOrEqualTo: 51}");
    // A deck still being filled has fewer than 52 cards and would meet the criteria. Reloads and
    // loads, one of them cut off by a relaunch before a single step, give such a deck the chance
    // to be tested.
    game->ReloadScene();
    Step(3);
    RelaunchRules();
    game->Load();
    RelaunchRules();
    game->Load();
    Step(2);
    EXPECT_FALSE(IsUnlocked());

    // With one card destroyed the whole deck holds 51, which now meets the criteria honestly.
    game->DestroyCard(game->OwnedDeck.front());
    EXPECT_TRUE(StepUntil(IsUnlocked, 3));
}

TEST_F(UnlockTest, AHandLevelMustBeThatHandsOwn) {
    StartWith("HandLevelBasedUnlock", "RequiredHandLevels: [[RulesPair, 2]]");
    // LevelUpHand returns the new level. The flush at 5 is above the required 2 and still does
    // nothing for the pair at 1.
    EXPECT_EQ(game->LevelUpHand(Named<HandCriteria>("RulesFlush"), 5), 5);
    EXPECT_EQ(game->LevelUpHand(Named<HandCriteria>("RulesPair"), 1), 1);
    EXPECT_FALSE(IsUnlocked());
    EXPECT_EQ(game->LevelUpHand(Named<HandCriteria>("RulesPair"), 1), 2);
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(UnlockTest, DiscoveriesUnlockWhenTheListIsComplete) {
    StartWith("DiscoveredCardsBasedUnlock", "DiscoveredCardRequirements: [AceOfSpades, Trinket]");
    game->Stats().PlayHand(Named<HandCriteria>("RulesPair"));
    // AceOfSpades is not given by the test, so the run itself has to have discovered it; Trinket
    // alone is missing.
    EXPECT_FALSE(IsUnlocked());
    Give("Trinket");
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(UnlockTest, RunStatisticsMustAllHoldInOneRun) {
    StartWith("RunStatsBasedUnlock",
              "RequiredHandPlayCount: [[RulesPair, 1]], RequiredRunStats: [{stat: CardsSold, requiredValue: 20}]");
    game->Stats().IncrementStat(RunIntStats::CardsSold, 20);
    // The 20 cards sold stay behind with the old run. If they carried over, 20 + 19 would unlock
    // the joker before the last sale.
    StartAnotherRun();
    game->Stats().PlayHand(Named<HandCriteria>("RulesPair"));
    game->Stats().IncrementStat(RunIntStats::CardsSold, 19);
    EXPECT_FALSE(IsUnlocked());
    game->Stats().IncrementStat(RunIntStats::CardsSold, 1);
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(UnlockTest, LifetimeStatisticsAddUpOverRuns) {
    StartWith("PlayerStatsBasedUnlock", "PlayerFloatStatCriteria: [{stat: TotalDamageDealt, requiredValue: 100}]");
    game->Stats().IncrementStat(RunFloatStats::DamageDealt, 60);
    EXPECT_FALSE(IsUnlocked());
    StartAnotherRun();
    // 60 from the run before and 40 from this one make the 100 in TotalDamageDealt.
    game->Stats().IncrementStat(RunFloatStats::DamageDealt, 40);
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(UnlockTest, AWinCountsOnlyFromItsDifficultyOnAndClearingLocksAgain) {
    StartWith("WinGameUnlock", "RequiredDeck: [RulesDeck], MinDifficulty: 2, RequiredCount: 2");
    // Difficulties 2 and 3 count and the two wins at 1 do not, so the joker is locked until the
    // fourth win.
    for (const int difficulty : {1, 2, 1, 3}) {
        EXPECT_FALSE(IsUnlocked());
        game->DifficultyIndex = difficulty;
        game->DoGameWinUnlocks();
    }
    EXPECT_TRUE(IsUnlocked());
    PlayerDataManager::Instance()->ClearAllUnlocks();
    EXPECT_FALSE(IsUnlocked());
}

} // namespace
