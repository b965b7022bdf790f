/*
 * Fills the rows of a poker hand table from the state of the current run. UpdateCriteriaDisplay
 * reaches the run through the match manager and passes it with each row to UpdateRow, which sets
 * the row's visibility and gathers its values for SetInfo to write. Nothing here runs per frame,
 * so a change in the run shows at the next activation or call.
 */
#include "screens/info/CriteriaUIUpdater.h"

#include "cards/hands/HandCriteria.h"
#include "engine/text/Label.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "utilities/UIUtils.h"

namespace {

void UpdateRow(CriteriaUIEntry& row, const GameManager& run) {
    const Ref<HandCriteria>& hand = row.HandCriteria;
    const int playCount = run.Stats().GetPlayedHandCount(hand);
    // With MinHandCount 1, a play count of 0 hides the row and 1 shows it; with 0 it is always
    // shown.
    row.GetEntity()->SetActive(playCount >= row.MinHandCount);

    const auto known = std::ranges::find(run.handCriteria, hand, &HandCriteriaLevel::Criteria);
    // A hand with no level entry in the run keeps the name already on its label. Its level is
    // passed as 0, so it reads 1, beside zeros.
    if (known == run.handCriteria.end()) return row.SetInfo(std::string(row.nameText->Text()), 0, 0, 0, 0);
    const int level = known->Level;
    row.SetInfo(hand->Name(), level, hand->GetScoreForLevel(level), hand->GetMultiplierForLevel(level), playCount);
}

} // namespace

void CriteriaUIEntry::Describe(Schema<CriteriaUIEntry>& type) {
    type.Field("HandCriteria", &CriteriaUIEntry::HandCriteria);
    type.Field("MinHandCount", &CriteriaUIEntry::MinHandCount);
    // Required because UpdateRow and SetInfo use this label without a null check.
    type.Field("nameText", &CriteriaUIEntry::nameText).Required();
    type.Field("levelText", &CriteriaUIEntry::levelText);
    type.Field("scoreText", &CriteriaUIEntry::scoreText);
    type.Field("multiplierText", &CriteriaUIEntry::multiplierText);
    type.Field("playCountText", &CriteriaUIEntry::playCountText);
}

void CriteriaUIEntry::SetInfo(const std::string& name, int level, float score, float multiplier, int playCount) {
    nameText->SetText(name);
    // Level 0 reads as 1; the saturating sum keeps the largest int from overflowing.
    UIUtils::TrySetText(levelText, SaturatingAdd(level, 1));
    UIUtils::TrySetText(scoreText, score);
    UIUtils::TrySetText(multiplierText, multiplier);
    UIUtils::TrySetText(playCountText, playCount);
}

void CriteriaUIUpdater::Describe(Schema<CriteriaUIUpdater>& type) {
    type.Field("matchManager", &CriteriaUIUpdater::matchManager);
    type.Field("entries", &CriteriaUIUpdater::entries);
    type.Operation("UpdateCriteriaDisplay", &CriteriaUIUpdater::UpdateCriteriaDisplay);
}

void CriteriaUIUpdater::UpdateCriteriaDisplay() {
    if (!matchManager || !matchManager->GameManager()) return;
    for (const Ref<CriteriaUIEntry>& row : entries) UpdateRow(*row, *matchManager->GameManager());
}
