#pragma once

#include <vector>

#include "cards/blinds/AnteDefinition.h"
#include "engine/assets/Asset.h"
#include "utilities/WeightedList.h"

class Ability;
class Blind;
class GambitDefinition;

/// The tables that one kind of run draws its antes, blinds, gambits and skip abilities from.
class BlindsSetupDefinition final : public Asset {
public:
    std::vector<AnteDefinition> AnteDefinitions;
    WeightedList<Ref<Blind>> SmallBlinds;
    WeightedList<Ref<Blind>> BigBlinds;
    std::vector<Ref<Blind>> BossBlinds;
    std::vector<int> FinalBossAntes{7};
    std::vector<Ref<Blind>> FinalBossBlinds;
    WeightedList<Ref<Ability>> PossibleSkipEffects;
    WeightedList<Ref<GambitDefinition>> Gambits;

    static void Describe(Schema<BlindsSetupDefinition>& type);
    void Validate(ContentProblems& problems) const;
    /// Reports an ante without a boss, which the run only gets round with an error line.
    void OnEdited() override;
};
