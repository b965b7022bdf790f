/*
 * Describes the tables a run draws from and checks that they leave no ante without an opponent.
 * Validate reports missing small and big blinds and unsuitable bosses as content problems, while
 * OnEdited only logs an ante that lacks a boss. Both count antes from zero and go one past the
 * table.
 */
#include "cards/blinds/BlindsSetupDefinition.h"

#include <algorithm>

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/GambitDefinition.h"

namespace {

// Empty entries are passed over, so a list of nothing else counts as having no blind.
bool HasBlindFor(const WeightedList<Ref<Blind>>& blinds, int ante) {
    return std::ranges::any_of(blinds.Elements,
                               [&](const auto& entry) { return entry.element && entry.element->AppearsIn(ante); });
}

} // namespace

void BlindsSetupDefinition::Describe(Schema<BlindsSetupDefinition>& type) {
    type.Field("AnteDefinitions", &BlindsSetupDefinition::AnteDefinitions);
    type.Field("SmallBlinds", &BlindsSetupDefinition::SmallBlinds);
    type.Field("BigBlinds", &BlindsSetupDefinition::BigBlinds);
    type.Field("BossBlinds", &BlindsSetupDefinition::BossBlinds);
    type.Field("FinalBossAntes", &BlindsSetupDefinition::FinalBossAntes);
    type.Field("FinalBossBlinds", &BlindsSetupDefinition::FinalBossBlinds);
    type.Field("PossibleSkipEffects", &BlindsSetupDefinition::PossibleSkipEffects);
    type.Field("Gambits", &BlindsSetupDefinition::Gambits);
}

void BlindsSetupDefinition::Validate(ContentProblems& problems) const {
    // Checking goes on after a problem, so one pass reports them all. With no antes, ante 0 is
    // still checked below.
    if (AnteDefinitions.empty()) problems.Report("there must be at least one ante");
    // One beyond the table stands for the endless antes.
    for (int ante = 0; ante <= std::ssize(AnteDefinitions); ++ante)
        if (!HasBlindFor(SmallBlinds, ante) || !HasBlindFor(BigBlinds, ante))
            problems.Report(Format("ante {0} needs a small and a big blind", ante));
    // Both boss lists are held to the same rule, and an empty entry is reported as well.
    for (const auto* bosses : {&BossBlinds, &FinalBossBlinds})
        for (const Ref<Blind>& boss : *bosses)
            if (!boss || !boss->Unskippable) problems.Report(Format("the boss {0} must be Unskippable", boss));
}

void BlindsSetupDefinition::OnEdited() {
    for (int ante = 0; ante <= std::ssize(AnteDefinitions); ++ante) {
        // An ante listed in FinalBossAntes looks only at the final bosses. With the default of 7,
        // an ordinary boss that appears in ante 7 does not fill that gap.
        const auto& bosses = std::ranges::count(FinalBossAntes, ante) > 0 ? FinalBossBlinds : BossBlinds;
        if (std::ranges::none_of(bosses, [&](const Ref<Blind>& boss) { return boss && boss->AppearsIn(ante); }))
            Log::Error("ante {0} needs a boss blind", ante);
    }
}
