/*
 * Draws the three matches of an ante from authored tables and works out the score an ante asks
 * for. `GenerateMatches` refills the boss pool if need be, picks a blind for each slot and has
 * `GenerateMatch` add a gambit and a skip ability. `availableBossBlinds` carries over between
 * antes, so a boss drawn from it does not return before a refill. The mode, `Ante` and the
 * difficulty must be set first, as the draws read them.
 */
#include "run/GameManager.h"

#include <algorithm>

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/blinds/BlindsSetupDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "utilities/Extensions.h"
#include "utilities/Utils.h"

namespace {

/// One weighted draw among the elements that pass, which is made even when none does.
template <class T>
Ref<T> DrawWhere(const WeightedList<Ref<T>>& list, auto passes) {
    // Works on a copy, so that the entries dropped for one draw stay in the shared table.
    auto candidates = list.Elements;
    std::erase_if(candidates, [&](const auto& entry) { return !entry.element || !passes(entry.element); });
    return Extensions::ChooseRandomWeighted(candidates);
}

// Rounds down to two leading digits: for 12345 the power is 1000, the remainder 345 and the result
// 12000.
double CutToTwoDigits(double value) {
    if (value < 100) return value;
    return value - std::fmod(value, std::pow(10.0, std::floor(std::log10(value) - 1)));
}

void LogMatches(const std::vector<std::shared_ptr<MatchSettings>>& matches) {
    constexpr std::array<std::string_view, GameManager::BlindsPerAnte> headings{
        "Small Blind: ", "Big Blind: ", "Boss Blind: "};
    std::string text = "Generated Matches: ";
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const MatchSettings& match = *matches[i];
        text += Format("\n{0}{1} Gambit ({2}) SkipTag ({3})", headings[i], match.blind ? match.blind->Name() : "",
                       match.gambit, match.SkipTag);
    }
    Log::Info(text);
}

} // namespace

const BlindsSetupDefinition& GameManager::BlindsSetup() const {
    return isDungeonMode ? *DungeonModeBlindSetup : *StandardBlindsSetup;
}

AnteDefinition GameManager::GetAnteDefinition(int anteIndex) const {
    const int index = std::max(anteIndex, 0);
    const std::vector<AnteDefinition>& antes = BlindsSetup().AnteDefinitions;
    const Ref<DifficultyDefinition> difficulty = Difficulty();
    AnteDefinition ante = Utils::GetValueAtLoopedIndex(antes, index);
    // Past the table the score comes from the formula, and difficulty overrides no longer count.
    // The formula calls back here with the last authored index, so the table must not be empty.
    if (!Utils::BoundsCheck(antes, index)) ante.RequiredScore = EndlessAnteScoreFormula(index);
    else if (difficulty && Utils::BoundsCheck(difficulty->AnteScoreOverrides, index))
        ante.RequiredScore = difficulty->AnteScoreOverrides[index];
    return ante;
}

double GameManager::EndlessAnteScoreFormula(int ante) const {
    const int authored = static_cast<int>(BlindsSetup().AnteDefinitions.size());
    const double lastScore = GetAnteDefinition(authored - 1).RequiredScore;
    // An ante within the table counts as 0 beyond, which keeps the base of the power from going
    // negative. With 8 authored antes and a last score of 50000, index 9 is 1 beyond: the factor
    // is about 2.308, giving 115403, cut to 110000.
    const double beyond = std::max(static_cast<double>(ante) - authored, 0.0);
    const double score = std::floor(lastScore * std::pow(std::pow(0.75 * beyond, 0.2 * beyond + 1) + 1.6, beyond));
    // Cutting an infinity would give not-a-number, and an enemy with that much health counts as dead.
    return std::isfinite(score) ? CutToTwoDigits(score) : std::numeric_limits<double>::max();
}

void GameManager::GenerateMatches() {
    const BlindsSetupDefinition& setup = BlindsSetup();
    // An empty pool also counts as used up. This looks at `maximumAnte` alone, so a boss that is
    // still to come holds off the refill.
    if (std::ranges::none_of(availableBossBlinds, [&](const Ref<Blind>& boss) { return boss->maximumAnte >= Ante; })) {
        Log::Warning("All boss blinds used. Reshuffling");
        availableBossBlinds = setup.BossBlinds;
    }

    const Ref<DifficultyDefinition> difficulty = Difficulty();
    const auto drawBlind = [&](const auto& usual, auto DifficultyDefinition::* replacement) {
        // A difficulty's own table, if it has entries, replaces the usual one entirely; the two
        // are not mixed.
        const bool replaced = difficulty && ((*difficulty).*replacement).Count() > 0;
        return DrawWhere(replaced ? (*difficulty).*replacement : usual,
                         [&](const Ref<Blind>& blind) { return blind->AppearsIn(Ante); });
    };
    GeneratedMatches.clear();
    GeneratedMatches.push_back(GenerateMatch(drawBlind(setup.SmallBlinds, &DifficultyDefinition::SmallBlindOverride)));
    GeneratedMatches.push_back(GenerateMatch(drawBlind(setup.BigBlinds, &DifficultyDefinition::BigBlindOverride)));
    GeneratedMatches.push_back(GenerateMatch(DrawBossBlind()));

    const auto used = std::ranges::find(availableBossBlinds, GeneratedMatches.back()->blind);
    if (used != availableBossBlinds.end()) availableBossBlinds.erase(used);
    SkippedBlinds.clear();
    LogMatches(GeneratedMatches);
}

std::shared_ptr<MatchSettings> GameManager::GenerateMatch(const Ref<Blind>& blind) const {
    auto match = std::make_shared<MatchSettings>(blind);
    if (!blind) return match;
    if (blind->CanHaveGambit && !isDungeonMode)
        match->gambit = DrawWhere(BlindsSetup().Gambits, [&](const Ref<GambitDefinition>& gambit) {
            return gambit->minimumAnte <= Ante && Ante <= gambit->maximumAnte &&
                   std::ranges::count(blind->UnallowedGambits, gambit) == 0;
        });
    if (!blind->Unskippable)
        match->SkipTag = DrawWhere(BlindsSetup().PossibleSkipEffects,
                                   [&](const Ref<Ability>& ability) { return ability->AppearsIn(Ante); });
    return match;
}

Ref<Blind> GameManager::DrawBossBlind() const {
    // The fallback may be a boss that does not belong to this ante; the result is empty only when
    // the pool is.
    if (Ref<Blind> boss = Extensions::ChooseRandom(GetBossBlinds())) return boss;
    Log::Error("No suitable boss blind. Using first.");
    return availableBossBlinds.empty() ? nullptr : availableBossBlinds.front();
}

std::vector<Ref<Blind>> GameManager::GetBossBlinds() const {
    const bool isFinal = std::ranges::count(BlindsSetup().FinalBossAntes, Ante) > 0;
    // A copy, so that filtering by ante leaves the pool whole for later antes.
    std::vector<Ref<Blind>> bosses = isFinal ? BlindsSetup().FinalBossBlinds : availableBossBlinds;
    std::erase_if(bosses, [&](const Ref<Blind>& boss) { return !boss->AppearsIn(Ante); });
    return bosses;
}
