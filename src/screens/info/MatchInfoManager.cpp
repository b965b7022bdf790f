/*
 * Fills a list of blinds from the matches generated for the run. ShowMatchInfo pairs entries with
 * matches by index and hands each pair to Initialize, which writes the labels and portrait.
 * AnnounceState then compares the entry's index with the run's progress and invokes one of three
 * designer events, which carry the look of that state.
 */
#include "screens/info/MatchInfoManager.h"

#include "cards/blinds/Blind.h"
#include "engine/text/Label.h"
#include "run/GameManager.h"
#include "screens/blinds/ShowBlindUIVisual.h"
#include "utilities/UIUtils.h"

void MatchInfoEntry::Describe(Schema<MatchInfoEntry>& type) {
    type.Field("nameLabel", &MatchInfoEntry::nameLabel);
    type.Field("descriptionLabel", &MatchInfoEntry::descriptionLabel);
    type.Field("requiredScoreLabel", &MatchInfoEntry::requiredScoreLabel);
    type.Field("portrait", &MatchInfoEntry::portrait);
    type.Field("OnBlindDefeated", &MatchInfoEntry::OnBlindDefeated);
    type.Field("OnBlindCurrent", &MatchInfoEntry::OnBlindCurrent);
    type.Field("OnBlindLocked", &MatchInfoEntry::OnBlindLocked);
}

// The match must not be null, though its blind may be: the labels then fall back to "No Blind", no
// description and a score of 0. The index is stored first because AnnounceState reads it.
void MatchInfoEntry::Initialize(const Ref<GameManager>& gameManager, std::shared_ptr<MatchSettings> match, int index) {
    matchSettings = std::move(match);
    matchIndex = index;
    const Ref<Blind>& blind = matchSettings->blind;
    UIUtils::TrySetText(nameLabel, blind ? blind->Name() : "No Blind");
    UIUtils::TrySetText(descriptionLabel, blind ? blind->Description() : "");
    UIUtils::TrySetText(requiredScoreLabel,
                        blind ? blind->CalculateRequiredScore(gameManager->CurrentAnte().RequiredScore) : 0);
    if (portrait) portrait->Display(blind);
    AnnounceState(*gameManager);
}

// A skipped blind that lies behind the run counts as locked, not defeated. With BlindSelectIndex 2
// and blind 0 skipped, entry 0 is locked, 1 defeated, 2 current and 3 locked.
void MatchInfoEntry::AnnounceState(const GameManager& run) {
    for (DesignerEvent<>* event : {&OnBlindDefeated, &OnBlindCurrent, &OnBlindLocked}) event->Clear();
    const bool wasSkipped = std::ranges::count(run.SkippedBlinds, matchIndex) > 0;
    if (matchIndex < run.BlindSelectIndex && !wasSkipped) OnBlindDefeated.Invoke();
    else if (matchIndex == run.BlindSelectIndex) OnBlindCurrent.Invoke();
    else OnBlindLocked.Invoke();
}

void MatchInfoManager::Describe(Schema<MatchInfoManager>& type) {
    type.Field("gameManager", &MatchInfoManager::gameManager);
    type.Field("infoEntries", &MatchInfoManager::infoEntries);
    type.Operation("ShowMatchInfo", &MatchInfoManager::ShowMatchInfo);
}

void MatchInfoManager::ShowMatchInfo() {
    if (!gameManager || infoEntries.empty()) return Log::Warning("MatchInfoManager not properly configured.");
    const auto& matches = gameManager->GeneratedMatches;
    // With three entries and two matches, entry 2 is hidden; matches beyond the last entry get no
    // row.
    for (int i = 0; i < std::ssize(infoEntries); ++i) {
        const bool exists = i < std::ssize(matches);
        infoEntries[i]->GetEntity()->SetActive(exists);
        if (exists) infoEntries[i]->Initialize(gameManager, matches[i], i);
    }
}
