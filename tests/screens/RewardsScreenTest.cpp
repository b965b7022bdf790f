/*
 * Wins matches and follows the rewards screen from its list of lines through the payout to the
 * shop. Lines appear one after another, the money is added when the last one is there, and the
 * lines then run down to 0 while the purse label catches up. Continue stays locked until that is
 * done. The checks depend on timing, so tests step until a state is reached and read it before
 * stepping on.
 */
#include "cards/blinds/Blind.h"
#include "cards/definitions/DeckDefinition.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/rewards/CoinsScreenEffect.h"
#include "screens/rewards/MatchRewardsEntry.h"
#include "support/game/RulesTest.h"

using testing::ElementsAre;
using testing::Pair;

class RewardsScreenTest : public RulesTest {
protected:
    // Reads what the screen shows now, not what was earned: amounts fall to 0 during the payout,
    // so they must be read as soon as the last line appears.
    static std::vector<std::pair<std::string, int>> Lines() {
        std::vector<std::pair<std::string, int>> lines;
        for (const auto& entry : Scene::FindAll<MatchRewardsEntry>())
            lines.emplace_back(entry->Name->Text(), entry->RewardAmount());
        return lines;
    }
};

TEST_F(RewardsScreenTest, ListsEachRewardThenPaysOnceAndLeadsToTheShop) {
    StartMatchWith(R"(
Rich: !Blind
  Id: 9100
  EnemyVisualTemplate: CairnWarden
  UIDisplayTemplate: Portrait
  Interest: {InterestAmount: 0.2}
  BlindRewards: [!FlatMoneyBlindReward {oldName: Flat, MoneyReward: 3}, !MoneyPerPlayRemaining {oldName: Plays, MoneyPerPlay: 1}]
Dare: !GambitDefinition
  {Id: 9100, RewardMultiplier: 1.5, AdditionalRewards: [!FlatMoneyBlindReward {oldName: Dare, MoneyReward: 1}]}
)",
                   "Rich", "Dare");
    game->SetMoney(23);
    WinMatch();
    ASSERT_TRUE(StepUntil([] { return Lines().size() == 3; }));
    // Nothing is paid while a line is still to come.
    EXPECT_EQ(game->Money(), 23);
    ASSERT_TRUE(StepUntil([] { return Lines().size() == 4; }));
    EXPECT_THAT(Lines(), ElementsAre(Pair(testing::_, 6), Pair("Flat", 4), Pair("Plays", 3), Pair("Dare", 1)));
    // The lines add up to 6 + 4 + 3 + 1 = 14, and 23 + 14 = 37. The flat reward of 3 times the
    // gambit's 1.5 is 4.5, listed as 4.
    EXPECT_EQ(game->Money(), 37);
    EXPECT_EQ(At<ParticleSystem>("Purse/Coins2")->Bursts[0].CycleCount, 4);
    EXPECT_EQ(At<CoinsScreenEffect>("Purse")->PulseCount(), 7);

    StepSeconds(1.5);
    EXPECT_FALSE(CanTap("RewardsScreen/Continue"));
    StepSeconds(0.6);
    EXPECT_EQ(At<Label>("Purse/Amount")->Text(), "37");
    EXPECT_THAT(Lines(), testing::Each(Pair(testing::_, 0)));
    Tap("RewardsScreen/Continue");
    EXPECT_TRUE(game->IsInShop());
    // Leaving the screen must not pay a second time.
    EXPECT_EQ(game->Money(), 37);
}

TEST_F(RewardsScreenTest, AMissingLineGetsNoCoinBurstAndThePulseEndsWhereItBegan) {
    StartMatch();
    WinMatch();
    const Ref<Label> purse = At<Label>("Purse/Amount");
    // Taken before the pulse is awaited, so that the end of the pulse can be compared with the
    // colour at rest.
    const Color restColor = purse->GetColor();
    ASSERT_TRUE(StepUntil([&] { return purse->GetTransform()->LocalScale().x > 1.3f; }));
    EXPECT_TRUE(Scene::FindByPath("Purse/Coins1")->ActiveSelf());
    EXPECT_FALSE(Scene::FindByPath("Purse/Coins2")->ActiveSelf());
    EXPECT_FALSE(Scene::FindByPath("RewardsScreen/DungeonPoints")->ActiveSelf());
    StepSeconds(1);
    EXPECT_EQ(purse->GetTransform()->LocalScale(), Vec3(1));
    EXPECT_EQ(purse->GetColor(), restColor);
}

TEST_F(RewardsScreenTest, ADungeonRunAlsoShowsThePointsThatItEarns) {
    LaunchRules();
    // This changes the loaded blind definition, so the rules must be launched before it and the
    // match started after it.
    Named<Blind>("RulesBlind")->DungeonPointsReward = 2;
    game->StartDungeonMode({}, Named<DeckDefinition>("RulesDeck"), 0);
    StartMatch();
    WinMatch();
    ASSERT_TRUE(StepUntil([] { return CanTap("RewardsScreen/Continue"); }));
    EXPECT_TRUE(Scene::FindByPath("RewardsScreen/DungeonPoints")->ActiveInHierarchy());
    EXPECT_EQ(At<Label>("RewardsScreen/DungeonPoints/Amount")->Text(), "2");
}
