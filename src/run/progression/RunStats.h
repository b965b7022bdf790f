#pragma once

#include <functional>
#include <vector>

#include "engine/serialization/SerializableDictionary.h"
#include "run/progression/IStatTracker.h"
#include "run/progression/StatNames.h"

class HandCriteria;

/// The statistics of one run, which also feed the profile's. During a match every change is held back, so that a match
/// that is abandoned and started again counts once.
class RunStats final : public IStatTracker<RunIntStats, int>, public IStatTracker<RunFloatStats, float> {
public:
    bool DeferStats = false;

    static void Describe(Schema<RunStats>& type);

    // Each change returns the counter, which is still the old one while changes are deferred.
    int IncrementStat(RunIntStats stat, int count = 1);
    float IncrementStat(RunFloatStats stat, float count);
    int SetStat(RunIntStats stat, int value) override;
    float SetStat(RunFloatStats stat, float value) override;
    int GetStat(RunIntStats stat) const override { return Stats.ValueOr(stat); }
    float GetStat(RunFloatStats stat) const override { return FloatStats.ValueOr(stat); }
    using IStatTracker<RunIntStats, int>::CustomModifyStat;
    using IStatTracker<RunFloatStats, float>::CustomModifyStat;
    /// Applies the same function to the lifetime statistic, as a maximum needs.
    float CustomModifyStatThenPropogate(RunFloatStats stat, const std::function<float(float)>& modifyMethod);

    /// `callback` gets the new count once the change has been applied.
    void IncrementUnlockCriteriaCount(int criteriaId, int count, bool storeInPlayerStats,
                                      const std::function<void(int)>& callback);
    int GetUnlockCriteriaCount(int criteriaId) const { return UnlockCriteriaCounts.ValueOr(criteriaId); }

    int PlayHand(const Ref<HandCriteria>& hand);
    int GetPlayedHandCount(const Ref<HandCriteria>& hand) const;
    /// Of two hands played equally often, the one that was played first.
    Ref<HandCriteria> GetMostPlayedHand(int& count) const;

    void CommitDeferredStats();
    void CheckRunStatsUnlocks() const;

private:
    /// True when the change was queued, and so must not be applied now.
    bool Defer(std::function<void(RunStats&)> replay);

    std::vector<std::function<void(RunStats&)>> DeferredStats;
    SerializableDictionary<int, int> PlayedHands;
    SerializableDictionary<int, int> UnlockCriteriaCounts;
    SerializableDictionary<RunIntStats, int> Stats;
    SerializableDictionary<RunFloatStats, float> FloatStats;
};
