/*
 * Supplies statistics to labels from two sources: the lifetime ones from the profile singleton,
 * the run's from its game manager. Two small templates do the lookup for both whole and fractional
 * statistics, and a missing source counts as 0. The most played hand writes its own label instead,
 * on activation and, if asked, every tick.
 */
#include "screens/hud/StatDisplays.h"

#include "cards/hands/HandCriteria.h"
#include "engine/scene/Scene.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"

namespace {

// The type of `stat` selects the overload of GetStat, so the count and the amount displays share
// this one body.
auto LifetimeStat(auto stat) {
    const Ref<PlayerDataManager> profile = PlayerDataManager::Instance();
    return profile ? profile->PlayerStats().GetStat(stat) : 0;
}

auto RunStat(const Ref<GameManager>& run, auto stat) { return run ? run->Stats().GetStat(stat) : 0; }

} // namespace

void MostPlayedHandDisplay::Describe(Schema<MostPlayedHandDisplay>& type) {
    type.Field("Text", &MostPlayedHandDisplay::Text);
    type.Field("TextFormat", &MostPlayedHandDisplay::TextFormat);
    type.Field("gameManager", &MostPlayedHandDisplay::gameManager);
    type.Field("RefreshInUpdate", &MostPlayedHandDisplay::RefreshInUpdate);
    type.Operation("Refresh", &MostPlayedHandDisplay::Refresh);
}

void MostPlayedHandDisplay::Refresh() {
    if (!Text) return;
    int count = 0;
    // GetMostPlayedHand requires a variable for the count, which the label does not show.
    const Ref<HandCriteria> hand = gameManager->Stats().GetMostPlayedHand(count);
    const std::string name = hand ? hand->Name() : "None";
    // An empty format shows the bare name. Otherwise the name is put into the format, and so is
    // "None" when there is no hand.
    Text->SetText(TextFormat.IsEmpty() ? name : TextFormat.Text(name));
}

void MostPlayedHandDisplay::Tick() {
    if (RefreshInUpdate) Refresh();
}

FormatArgument PlayerStatDisplay::GetStatValue() const { return LifetimeStat(Stat); }
FormatArgument PlayerFloatStatDisplay::GetStatValue() const { return LifetimeStat(Stat); }

void RunStatDisplay::Describe(Schema<RunStatDisplay>& type) {
    type.Base<StatDisplay>();
    type.Field("gameManager", &RunStatDisplay::gameManager);
}

void RunStatDisplay::OnCreated() {
    // A manager set in the scene is kept; the search is only for an unset one.
    if (!gameManager) gameManager = Scene::Find<GameManager>();
}

FormatArgument RunStatDisplay::GetStatValue() const { return RunStat(gameManager, Stat); }

void RunFloatStatDisplay::Describe(Schema<RunFloatStatDisplay>& type) {
    type.Base<StatDisplay>();
    type.Field("gameManager", &RunFloatStatDisplay::gameManager);
}

void RunFloatStatDisplay::OnCreated() {
    if (!gameManager) gameManager = Scene::Find<GameManager>();
}

FormatArgument RunFloatStatDisplay::GetStatValue() const { return RunStat(gameManager, Stat); }
