#pragma once

#include <vector>

#include "engine/assets/Asset.h"

class HandCriteria;

/// The poker hands that a deck recognises, in the order in which they are tried.
class HandScoringDefinition final : public Asset {
public:
    std::vector<Ref<HandCriteria>> handCriteriaList;

    static void Describe(Schema<HandScoringDefinition>& type);
};

/// A marker asset for a family of poker hands.
class PokerHandsDefinition final : public Asset {};
