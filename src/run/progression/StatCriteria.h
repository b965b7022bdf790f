/*
 * Compares one statistic from a run or a profile with an authored value. The tracker interface
 * supplies the current number, so the same template serves whole and fractional statistics.
 */
#pragma once

#include "run/progression/IStatTracker.h"
#include "run/progression/StatNames.h"
#include "utilities/Comparison.h"

/// An authored condition on one statistic.
template <class T, class U>
struct StatCriteria {
    T stat{};
    U requiredValue{};
    Comparison comparison = Comparison::GreaterThanOrEqual;

    static void Describe(Schema<StatCriteria>& type) {
        type.Field("stat", &StatCriteria::stat);
        type.Field("requiredValue", &StatCriteria::requiredValue);
        type.Field("comparison", &StatCriteria::comparison);
    }

    // The current value is the left operand: with the default comparison and 10 required, 10 and
    // 11 pass and 9 does not. A null tracker never meets the condition.
    bool IsMet(const IStatTracker<T, U>* runStats) const {
        return runStats && ComparisonExtension::Compare(comparison, runStats->GetStat(stat), requiredValue);
    }
};

using RunStatCriteria = StatCriteria<RunIntStats, int>;
using RunFloatStatCriteria = StatCriteria<RunFloatStats, float>;
using PlayerStatCriteria = StatCriteria<PlayerIntStats, int>;
using PlayerFloatStatCriteria = StatCriteria<PlayerFloatStats, float>;
