/*
 * Builds pages of titled actions for the developer panel: one of general commands and one for each
 * kind of asset with a designer aid. No command runs while the list is built; each is a closure
 * that holds what it needs and acts when it is called.
 */
#include "screens/developer/DeveloperCommands.h"

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/Application.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/Unlock.h"

namespace {

// aid is a member function that needs no arguments, and std::invoke calls it on the asset. Each
// command holds its own Ref to its asset. A type without assets gives a page with a title and no
// commands.
template <class T>
DeveloperPage AidOfEvery(std::string title, auto aid) {
    DeveloperPage page{std::move(title), {}};
    for (const Ref<T>& asset : Resources::All<T>())
        page.Commands.push_back({asset->ObjectName(), [asset, aid] { std::invoke(aid, *asset); }});
    return page;
}

DeveloperPage GeneralCommands(const Ref<GameManager>& run) {
    const auto ofProfile = [](auto operation) {
        return [operation] { std::invoke(operation, *PlayerDataManager::Instance()); };
    };
    const auto ofRun = [run](auto operation) {
        return [run, operation] {
            // Checked when the command runs, because a run can begin or end after the list was
            // made.
            if (run->IsInGame()) std::invoke(operation, *run);
            else Log::Warning("This command needs a run in progress");
        };
    };
    return {"Commands",
            {{"Skip Blind", ofRun(&GameManager::SkipBlind)},
             {"Play Next Match", ofRun([](GameManager& game) { game.PlayNextMatch(false); })},
             {"Show Match Select", ofRun(&GameManager::ShowMatchSelectMenu)},
             {"Show Shop", ofRun(&GameManager::ShowShop)},
             {"Save", ofProfile(&PlayerDataManager::DoSave)},
             {"Clear All Unlocks", ofProfile(&PlayerDataManager::ClearAllUnlocks)},
             {"Clear Player Stats", ofProfile(&PlayerDataManager::ClearPlayerStats)},
             {"List All Unlocks", ofProfile(&PlayerDataManager::ListAllUnlocks)}}};
}

} // namespace

std::vector<DeveloperPage> ListDeveloperCommands(const Ref<GameManager>& run) {
    if (!Application::IsDevelopmentBuild) return {};
    // The general page must stay first, as DeveloperPanel opens with page 0.
    return {GeneralCommands(run),
            AidOfEvery<CardDefinition>("Give card", &CardDefinition::DebugGiveToPlayer),
            AidOfEvery<CardModifier>("Modify selected", &CardModifier::AddOrRemoveFromSelectedCards),
            AidOfEvery<GambitDefinition>("Set gambit", &GambitDefinition::DebugSetGambit),
            AidOfEvery<DungeonModePerk>("Unlock perk", &DungeonModePerk::DebugUnlock),
            AidOfEvery<Unlock>("Toggle unlock", &Unlock::DebugToggleUnlock),
            AidOfEvery<EnhancementSettings>("Test editions", &EnhancementSettings::TestJokerEnhancements)};
}
