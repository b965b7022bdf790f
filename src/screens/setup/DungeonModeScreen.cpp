/*
 * Shows how many dungeon points the player holds and has spent, and hands the bought perks to the
 * game manager when a run starts. The entries in Perks serve two ends: Refresh can redraw them,
 * and VisibleStandardPerks reads them to decide which bought perks join the run. The profile is
 * asked afresh on each call, so no copy of its numbers has to be kept in step here.
 */
#include "screens/setup/DungeonModeScreen.h"

#include <algorithm>

#include "cards/definitions/DungeonModePerk.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/setup/DungeonPerkUIEntry.h"
#include "utilities/UIUtils.h"

void DungeonModeScreen::Describe(Schema<DungeonModeScreen>& type) {
    type.Field("gameManager", &DungeonModeScreen::gameManager);
    type.Field("pointsLabels", &DungeonModeScreen::pointsLabels);
    type.Field("pointsSpentLabel", &DungeonModeScreen::pointsSpentLabel);
    type.Field("pointsSpentFillImage", &DungeonModeScreen::pointsSpentFillImage);
    type.Field("maxPointsSpent", &DungeonModeScreen::maxPointsSpent);
    type.Field("refreshInUpdate", &DungeonModeScreen::refreshInUpdate);
    type.Field("Perks", &DungeonModeScreen::Perks);
    type.Field("ensureOnlyVisiblePerks", &DungeonModeScreen::ensureOnlyVisiblePerks);
    type.Field("refreshChildrenOnRefresh", &DungeonModeScreen::refreshChildrenOnRefresh);
    type.Operation("Refresh", &DungeonModeScreen::Refresh);
    type.Operation("StartDungeonMode", &DungeonModeScreen::StartDungeonMode);
    type.Operation("RefundPoints", &DungeonModeScreen::RefundPoints);
}

void DungeonModeScreen::OnCreated() {
    if (!gameManager) gameManager = Scene::Find<GameManager>();
    // A list set up in the scene wins; the children are searched only when it is empty.
    if (Perks.empty()) Perks = GetComponentsInChildren<DungeonPerkUIEntry>();
}

void DungeonModeScreen::Tick() {
    // Redrawing each tick is what makes a refund or purchase show up, since RefundPoints does not
    // call Refresh itself. With the flag off, somebody else has to.
    if (refreshInUpdate) Refresh();
}

void DungeonModeScreen::Refresh() {
    const PlayerStats& profile = PlayerDataManager::Profile();
    for (const Ref<Label>& label : pointsLabels) UIUtils::TrySetText(label, profile.DungeonPoints());
    UIUtils::TrySetText(pointsSpentLabel, profile.TotalPointsSpent());
    // The casts keep the fraction: 25 points spent out of 100 fill 0.25 of the image, where
    // whole-number division would give 0.
    if (pointsSpentFillImage)
        pointsSpentFillImage->SetFillAmount(static_cast<float>(profile.TotalPointsSpent()) /
                                            static_cast<float>(maxPointsSpent));
    if (refreshChildrenOnRefresh)
        for (const Ref<DungeonPerkUIEntry>& entry : Perks) entry->Refresh();
}

std::vector<Ref<DungeonModePerk>> DungeonModeScreen::VisibleStandardPerks() const {
    std::vector<Ref<DungeonModePerk>> perks;
    for (const Ref<DungeonPerkUIEntry>& entry : Perks) {
        const Ref<DungeonModePerk>& perk = entry->Perk;
        // ShowPerkOf can make two entries hold the same perk, so one already collected is skipped.
        // Prestige perks are left out because StartDungeonMode appends them for itself.
        if (perk && perk->IsUnlocked() && !perk.Is<PrestigePerk>() && std::ranges::count(perks, perk) == 0)
            perks.push_back(perk);
    }
    return perks;
}

void DungeonModeScreen::StartDungeonMode() {
    const PlayerStats& profile = PlayerDataManager::Profile();
    auto perks = ensureOnlyVisiblePerks ? VisibleStandardPerks() : profile.AllUnlockedStandardPerks();
    // Prestige perks join whether or not an entry shows them; ensureOnlyVisiblePerks narrows the
    // standard ones alone.
    std::ranges::copy(profile.AllPrestigePerks(), std::back_inserter(perks));
    gameManager->StartDungeonMode(std::move(perks), gameManager->DungeonModeDeck, 0);
}

void DungeonModeScreen::RefundPoints() { PlayerDataManager::Profile().RefundAllPerks(); }
