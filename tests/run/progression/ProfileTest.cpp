/*
 * Tests the player's profile through PlayerDataManager: how it is saved and read back, how perks
 * are bought and refunded, and how a run's statistics reach the lifetime ones. The fixture
 * launches the rules with a small perk tree, and each test changes the profile and then compares
 * live values or the text of the save file. Changes reach the file as frames are stepped, so a
 * test that looks for its own changes there steps first, and RelaunchRules makes the profile come
 * from disk again.
 */
#include "run/progression/PlayerDataManager.h"

#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/hands/HandCriteria.h"
#include "support/game/RulesTest.h"
#include "support/game/SaveFiles.h"

using testing::HasSubstr;

namespace {

// NeedsEither is content with one root, while NeedsBoth leaves the flag out and wants both.
// Seasoned asks for points spent and names no perk. Rebirth costs 5 the first time and 5 + 3 = 8
// the second.
constexpr const char* Perks = R"(
Root: !DungeonModePerk {Id: 9100, pointCost: 2}
OtherRoot: !DungeonModePerk {Id: 9101, pointCost: 1}
NeedsEither: !DungeonModePerk {Id: 9102, pointCost: 1, Prerequisites: [Root, OtherRoot], requireAllPrerequisites: false}
NeedsBoth: !DungeonModePerk {Id: 9103, pointCost: 1, Prerequisites: [Root, OtherRoot]}
Seasoned: !DungeonModePerk {Id: 9104, pointCost: 1, RequiredPointsSpent: 3}
Rebirth: !PrestigePerk {Id: 9105, pointCost: 5, AdditionalCostPerLevel: 3}
)";

class ProfileTest : public RulesTest {
protected:
    ProfileTest() { LaunchRules(Perks); }

    static PlayerStats& Profile() { return PlayerDataManager::Profile(); }
    static bool Buy(std::string_view perk) { return Profile().TryUnlockPerk(Named<DungeonModePerk>(perk)); }
    static bool Refund(std::string_view perk) { return Profile().RefundPerk(Named<DungeonModePerk>(perk)); }
    // Unspent points come first, then spent ones: 10 points less a Root at 2 give (8, 2).
    static auto Points() { return std::tuple(Profile().DungeonPoints(), Profile().TotalPointsSpent()); }
};

TEST_F(ProfileTest, ANewProfileIsWrittenByteForByte) {
    PlayerDataManager::Instance()->ClearPlayerStats();
    Step();
    // The literals join into one line, so a renamed key, another order or an added space fails the
    // comparison.
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Profile),
              R"({"init":true,"UnlockedCards":{"_serializedValues":[]},"PlayedHands":{"_serializedList":[]},)"
              R"("UnlockCriteriaCount":{"_serializedList":[]},"DiscoveredCards":{"_serializedValues":[]},)"
              R"("DiscoveredModifiers":{"_serializedValues":[]},"DiscoveredGambits":{"_serializedValues":[]},)"
              R"("Stats":{"_serializedList":[]},"FloatStats":{"_serializedList":[]},"HighestBeatenDifficulties":[],)"
              R"("dungeonPoints":0,"totalPointsSpent":0,"UnlockedPerks":{"_serializedValues":[]},"PrestigePerks":[]})");
}

TEST_F(ProfileTest, AFramesChangesAreOneWriteAndOutliveAReloadInThatFrame) {
    Profile().IncrementStat(PlayerIntStats::TotalShopRerolls, 2);
    Profile().IncrementStat(PlayerIntStats::TotalWins);
    Step(3);
    EXPECT_THAT(SaveFiles::Read(SaveFiles::Profile),
                HasSubstr(R"("Stats":{"_serializedList":[{"Key":8,"Value":2},{"Key":1000,"Value":1}]})"));
    // A second write would have moved the first into .bak0, so its emptiness shows that both
    // increments went out together.
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Profile + ".bak0"), "");

    Profile().SetDungeonPoints(4);
    app->LoadScene("Scene");
    EXPECT_EQ(Profile().DungeonPoints(), 4);
}

TEST_F(ProfileTest, AnUnreadableProfileGivesWayToTheNewestBackupThatReads) {
    SaveFiles::Write(SaveFiles::Profile, R"({"init":true,"Unlocked)");
    // An empty backup is passed over like a broken one, so the newest that reads is .bak1 with 12,
    // ahead of the older 3.
    SaveFiles::Write(SaveFiles::Profile + ".bak0", "");
    SaveFiles::Write(SaveFiles::Profile + ".bak1", R"({"init":true,"dungeonPoints":12})");
    SaveFiles::Write(SaveFiles::Profile + ".bak2", R"({"init":true,"dungeonPoints":3})");
    // The second launch finds a good file in place again, which is why the error is counted once
    // over both.
    for (int launch = 0; launch < 2; ++launch) {
        RelaunchRules();
        EXPECT_EQ(Profile().DungeonPoints(), 12);
    }
    EXPECT_EQ(TakeLog(LogLevel::Error, "playerStats.dat"), 1);
    EXPECT_EQ(SaveFiles::Read(SaveFiles::Profile + ".damaged"), R"({"init":true,"Unlocked)");
}

TEST_F(ProfileTest, TheBestDifficultyOfADeckOnlyRises) {
    const auto deck = Named<DeckDefinition>("RulesDeck");
    // A deck not beaten yet gives -1. The 2 set after the 3 must not lower it, and the other deck
    // keeps its own -1.
    EXPECT_EQ(Profile().GetHighestBeatenDifficulty(deck), -1);
    Profile().SetHighestBeatenDifficulty(deck, 3);
    Profile().SetHighestBeatenDifficulty(deck, 2);
    RelaunchRules();
    EXPECT_EQ(Profile().GetHighestBeatenDifficulty(Named<DeckDefinition>("RulesDeck")), 3);
    EXPECT_EQ(Profile().GetHighestBeatenDifficulty(Named<DeckDefinition>("DelverDeck")), -1);
}

TEST_F(ProfileTest, PerksAreBoughtAndRefundedAlongTheirPrerequisites) {
    Profile().SetDungeonPoints(1);
    EXPECT_FALSE(Buy("Root"));
    Profile().SetDungeonPoints(10);
    EXPECT_FALSE(Buy("NeedsEither"));
    EXPECT_TRUE(Buy("Root"));
    EXPECT_FALSE(Buy("Root"));
    EXPECT_FALSE(Buy("NeedsBoth"));
    // Only 2 points are spent here, and Seasoned wants 3. NeedsEither brings the total to 3 and
    // opens it.
    EXPECT_FALSE(Buy("Seasoned"));
    EXPECT_TRUE(Buy("NeedsEither"));
    EXPECT_TRUE(Buy("Seasoned"));
    EXPECT_FALSE(Refund("Root"));

    EXPECT_TRUE(Buy("OtherRoot"));
    EXPECT_TRUE(Buy("NeedsBoth"));
    // With OtherRoot bought, NeedsEither could do without Root, but NeedsBoth cannot.
    EXPECT_FALSE(Refund("Root"));
    EXPECT_TRUE(Refund("NeedsBoth"));
    EXPECT_TRUE(Refund("Root"));
    EXPECT_FALSE(Refund("Root"));
    // Left are OtherRoot, NeedsEither and Seasoned at 1 point each, so 3 of the 10 are spent.
    EXPECT_EQ(Points(), std::tuple(7, 3));
    Profile().RefundAllPerks();
    EXPECT_EQ(Points(), std::tuple(10, 0));
}

TEST_F(ProfileTest, PrestigeBurnsTheOtherPerksAndCostsMoreEachTime) {
    PlayerDataManager::Instance()->PrestigeRequiresOneOf = {Named<DungeonModePerk>("Root")};
    Profile().SetDungeonPoints(20);
    EXPECT_FALSE(Buy("Rebirth"));
    EXPECT_TRUE(Buy("Root") && Buy("Rebirth"));
    // Root took 2 and Rebirth 5 of the 20. The spent total falls to 0, and Root can be bought
    // again.
    EXPECT_EQ(Points(), std::tuple(13, 0));
    EXPECT_TRUE(Buy("Root") && Buy("Rebirth"));
    EXPECT_FALSE(Refund("Rebirth"));
    Profile().RefundAllPerks();
    // The second round cost 2 + 8, which leaves 3. The refund gives nothing back for prestige, and
    // both levels stay.
    EXPECT_EQ(Points(), std::tuple(3, 0));
    EXPECT_EQ(Profile().AllPrestigePerks().size(), 2u);
}

TEST_F(ProfileTest, RunStatisticsWaitForTheCommitAndThenFeedTheLifetimeOnes) {
    const auto pair = Named<HandCriteria>("RulesPair");
    const auto flush = Named<HandCriteria>("RulesFlush");
    Profile().SetStat(PlayerIntStats::TotalCardsSold, 100);
    RunStats stats;
    stats.DeferStats = true;
    // A deferred increment leaves the visible value at 0. The SetStat that follows replaces the
    // pending 5, so 3 + 1 = 4 is committed.
    EXPECT_EQ(stats.IncrementStat(RunIntStats::CardsSold, 5), 0);
    stats.SetStat(RunIntStats::CardsSold, 3);
    stats.IncrementStat(RunIntStats::CardsSold, 1);
    for (const auto& hand : {flush, pair, pair, flush}) stats.PlayHand(hand);
    EXPECT_EQ(Profile().GetStat(PlayerIntStats::TotalCardsSold), 100);
    EXPECT_EQ(Profile().GetPlayedHandCount(pair), 0);

    stats.CommitDeferredStats();
    // The second commit finds nothing pending; were the 4 added again, the lifetime total would be
    // 108.
    stats.CommitDeferredStats();
    EXPECT_TRUE(stats.DeferStats);
    EXPECT_EQ(stats.GetStat(RunIntStats::CardsSold), 4);
    EXPECT_EQ(Profile().GetStat(PlayerIntStats::TotalCardsSold), 104);
    EXPECT_EQ(Profile().GetPlayedHandCount(pair), 2);
    int count = 0;
    // Both hands stand at 2. The flush wins the tie, although the pair got to 2 first.
    EXPECT_EQ(stats.GetMostPlayedHand(count), flush);
    EXPECT_EQ(count, 2);
}

TEST_F(ProfileTest, TheHighestDamageIsAMaximumInTheRunAndForLife) {
    Profile().SetStat(PlayerFloatStats::HighestDamageDealt, 400);
    RunStats stats;
    const auto deal = [&](float damage) {
        // The function is applied to the run's value and to the lifetime one, each from its own
        // old value, so 300 raises the first and leaves the 400 alone.
        stats.CustomModifyStatThenPropogate(RunFloatStats::HighestDamageDealt,
                                            [damage](float old) { return std::max(old, damage); });
        return std::tuple(stats.GetStat(RunFloatStats::HighestDamageDealt),
                          Profile().GetStat(PlayerFloatStats::HighestDamageDealt));
    };
    EXPECT_EQ(deal(300), std::tuple(300, 400));
    EXPECT_EQ(deal(200), std::tuple(300, 400));
    EXPECT_EQ(deal(500), std::tuple(500, 500));
}

TEST_F(ProfileTest, OnlyGainsOfMoneyCountAndThePurseItselfIsNotALifetimeStatistic) {
    StartRun();
    // Counted are the 10 and the rise from 4 to 9, together 15; the fall to 4 takes nothing off.
    for (const int money : {10, 4, 9}) game->SetMoney(money);
    Step();
    EXPECT_EQ(game->Stats().GetStat(RunIntStats::CurrentGold), 9);
    EXPECT_THAT(SaveFiles::Read(SaveFiles::Profile),
                HasSubstr(R"("Stats":{"_serializedList":[{"Key":11,"Value":15}]})"));
}

} // namespace
