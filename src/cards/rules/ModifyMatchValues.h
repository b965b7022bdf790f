#pragma once

#include <vector>

#include "utilities/ValueModification.h"

class MatchManager;

/// A rule that changes the values of a match (plays, discards, hand size, suit multipliers) as it starts.
class ModifyMatchValues {
public:
    std::vector<Inline<ValueModifier<MatchManager>>> valueModifiers;

    static void Describe(Schema<ModifyMatchValues>& type);
    void DoEffectAtStartOfMatch(const Ref<MatchManager>& match) const;
};
