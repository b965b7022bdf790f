#pragma once

#include "engine/serialization/Schema.h"

class HandCriteria;

/// A poker hand at a level. Levels count from 0 and are shown from 1.
struct HandCriteriaLevel {
    Ref<HandCriteria> Criteria;
    int Level = 0;

    static void Describe(Schema<HandCriteriaLevel>& type);

    bool operator==(const HandCriteriaLevel&) const = default;
};
