/*
 * Works out what a finished match pays, as separate money lines plus dungeon points, and adds the
 * lines up without overflowing.
 */
#include "run/MatchRewards.h"

#include "cards/blinds/Blind.h"
#include "cards/definitions/GambitDefinition.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

MatchRewards MatchRewards::For(const Ref<MatchManager>& match) {
    const Ref<Blind> blind = match->Blind();
    if (!blind) return {};
    const Ref<GambitDefinition> gambit = match->Gambit();
    const float multiplier = gambit ? gambit->RewardMultiplier : 1;

    MatchRewards rewards;
    const auto add = [&](const BlindReward& reward) {
        // The multiplier is applied and converted to a whole number line by line, not on the
        // total. With 1.5, a reward of 4 becomes a line of 6.
        rewards.Lines.push_back({reward.Name(), ToInt(multiplier * static_cast<float>(reward.CalculateReward(match)))});
    };
    if (blind->Interest.InterestAmount != 0) add(blind->Interest);
    for (const auto& reward : blind->BlindRewards) add(*reward);
    if (gambit)
        for (const auto& reward : gambit->AdditionalRewards) add(*reward);

    const GameManager& run = *match->GameManager();
    if (run.IsDungeonMode()) {
        // The run has already moved on, so index 0 means that the boss was just beaten and Ante
        // has gone up. At ante 3 the bonus is therefore that of ante 2.
        const bool beatBoss = run.BlindSelectIndex == 0;
        rewards.DungeonPoints = blind->DungeonPointsReward;
        if (beatBoss) rewards.DungeonPoints += run.GetAnteDefinition(run.Ante - 1).BossKillDungeonPointsReward;
    }
    return rewards;
}

int MatchRewards::Money() const {
    int total = 0;
    for (const Line& line : Lines) total = SaturatingAdd(total, line.Amount);
    return total;
}
