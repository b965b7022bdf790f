/*
 * Counts what happens in one run and passes changes on to the profile. Each changing method first
 * offers itself to `Defer`; while deferring is on, the call is queued and the old value returned.
 * `CommitDeferredStats` later runs the queued calls in order through the same methods, which then
 * update the tables, test the run's triggers and reach the profile.
 */
#include "run/progression/RunStats.h"

#include "cards/hands/HandCriteria.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/UnlockTriggers.h"

void RunStats::Describe(Schema<RunStats>& type) {
    // The flag is saved but the queue is not, so a run read back in mid-match still defers,
    // without the changes that were waiting.
    type.Field("DeferStats", &RunStats::DeferStats);
    type.Field("PlayedHands", &RunStats::PlayedHands);
    type.Field("UnlockCriteriaCounts", &RunStats::UnlockCriteriaCounts);
    type.Field("Stats", &RunStats::Stats);
    type.Field("FloatStats", &RunStats::FloatStats);
}

// `replay` runs after the caller has returned, so it must own copies of its arguments. It takes
// the target as a parameter instead of capturing `this`, so the queue acts on whichever object
// commits it.
bool RunStats::Defer(std::function<void(RunStats&)> replay) {
    if (DeferStats) DeferredStats.push_back(std::move(replay));
    return DeferStats;
}

void RunStats::CommitDeferredStats() {
    // Deferring must be off first, or each replayed call would queue itself again. The queue is
    // emptied before the loop, so a change made by a trigger during the replay applies at once and
    // cannot disturb the iteration.
    const bool wasDeferring = std::exchange(DeferStats, false);
    for (const auto& replay : std::exchange(DeferredStats, {})) replay(*this);
    DeferStats = wasDeferring;
}

int RunStats::IncrementStat(RunIntStats stat, int count) {
    if (Defer([=](RunStats& stats) { stats.IncrementStat(stat, count); })) return GetStat(stat);
    Stats[stat] = SaturatingAdd(GetStat(stat), count);
    PlayerDataManager::OnRunStatModified(stat, count);
    CheckRunStatsUnlocks();
    return GetStat(stat);
}

float RunStats::IncrementStat(RunFloatStats stat, float count) {
    if (Defer([=](RunStats& stats) { stats.IncrementStat(stat, count); })) return GetStat(stat);
    FloatStats[stat] = std::min(GetStat(stat) + count, std::numeric_limits<float>::max());
    PlayerDataManager::OnRunStatModified(stat, count);
    CheckRunStatsUnlocks();
    return GetStat(stat);
}

int RunStats::SetStat(RunIntStats stat, int value) {
    if (Defer([=](RunStats& stats) { stats.SetStat(stat, value); })) return GetStat(stat);
    // `exchange` stores the new value and returns the old one, so the profile hears the
    // difference: going from 5 to 8 reports 3, and from 8 to 5 reports -3.
    PlayerDataManager::OnRunStatModified(stat, SaturatingSubtract(value, std::exchange(Stats[stat], value)));
    CheckRunStatsUnlocks();
    return value;
}

float RunStats::SetStat(RunFloatStats stat, float value) {
    if (Defer([=](RunStats& stats) { stats.SetStat(stat, value); })) return GetStat(stat);
    PlayerDataManager::OnRunStatModified(stat, value - std::exchange(FloatStats[stat], value));
    CheckRunStatsUnlocks();
    return value;
}

// The function is applied to the run's value and the lifetime value separately, since a difference
// would be wrong for a maximum. For a hit of 60, a run record of 40 becomes 60 while a lifetime
// record of 90 stays. A deferred call keeps a copy of the function, so that must not refer to the
// caller's locals.
float RunStats::CustomModifyStatThenPropogate(RunFloatStats stat, const std::function<float(float)>& modifyMethod) {
    if (Defer([=](RunStats& stats) { stats.CustomModifyStatThenPropogate(stat, modifyMethod); })) return GetStat(stat);
    if (const float modified = modifyMethod(GetStat(stat)); modified != GetStat(stat)) {
        FloatStats[stat] = modified;
        CheckRunStatsUnlocks();
    }
    PlayerDataManager::OnRunStatCustomModified(stat, modifyMethod);
    return GetStat(stat);
}

void RunStats::IncrementUnlockCriteriaCount(int criteriaId, int count, bool storeInPlayerStats,
                                            const std::function<void(int)>& callback) {
    if (Defer([=](RunStats& stats) {
            stats.IncrementUnlockCriteriaCount(criteriaId, count, storeInPlayerStats, callback);
        }))
        return;
    int total = 0;
    if (storeInPlayerStats) {
        // The count lives in one place only, the profile or the run, and the profile tests its own
        // triggers.
        total = PlayerDataManager::Profile().IncrementUnlockCriteriaCount(criteriaId, count);
    } else {
        total = UnlockCriteriaCounts[criteriaId] = SaturatingAdd(GetUnlockCriteriaCount(criteriaId), count);
        CheckRunStatsUnlocks();
    }
    if (callback) callback(total);
}

int RunStats::PlayHand(const Ref<HandCriteria>& hand) {
    // Null is tested before `Defer`, so it is never queued, and the count returned for it is 0.
    if (!hand || Defer([=](RunStats& stats) { stats.PlayHand(hand); })) return GetPlayedHandCount(hand);
    PlayedHands[hand->Id()] = SaturatingAdd(GetPlayedHandCount(hand), 1);
    CheckRunStatsUnlocks();
    PlayerDataManager::Profile().PlayHand(hand);
    return GetPlayedHandCount(hand);
}

int RunStats::GetPlayedHandCount(const Ref<HandCriteria>& hand) const {
    return hand ? PlayedHands.ValueOr(hand->Id()) : 0;
}

Ref<HandCriteria> RunStats::GetMostPlayedHand(int& count) const {
    int bestId = -1;
    count = 0;
    for (const auto& [id, played] : PlayedHands) {
        // Skipping equal counts keeps the earlier entry: for 3, 5, 5 the second wins. The tie rule
        // thus rests on the dictionary's iteration order. With no hands played, `count` stays 0
        // and the id looked up is -1.
        if (played <= count) continue;
        bestId = id;
        count = played;
    }
    return ObjectLookupTable::GetObject<HandCriteria>(bestId);
}

void RunStats::CheckRunStatsUnlocks() const {
    Unlock::TestUnlock<RunStatsBasedUnlock>([&](const auto& unlock) { unlock.OnRunStatsUpdated(*this); });
}
