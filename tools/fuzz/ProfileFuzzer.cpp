// Launches the game on a profile, trades perks with it, and starts a dungeon run with them.

#include "cards/definitions/DungeonModePerk.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/MutateJson.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/setup/DungeonModeScreen.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    return MutateJson(data, size, room, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Text that does not read as a PlayerStats ends here, before a launch is spent on it.
    if (!FuzzedGame::Parses<PlayerStats>({data, size})) return 0;
    FuzzedGame launch("SaveData/0/playerStats.dat", {data, size});
    PlayerStats& profile = PlayerDataManager::Profile();
    // A perk that refunds is not bought back in this pass; only a failed refund leads to a
    // purchase attempt.
    for (const Ref<DungeonModePerk>& perk : Resources::All<DungeonModePerk>())
        if (!profile.RefundPerk(perk)) profile.TryUnlockPerk(perk);

    const Ref<DungeonModeScreen> screen = Scene::Find<DungeonModeScreen>(true);
    screen->GetEntity()->SetActive(true);
    screen->Refresh();
    screen->StartDungeonMode();
    screen->RefundPoints();
    launch.Game().DoGameWinUnlocks();
    launch.Step();
    // What the profile became after the trades and the run must also read back. The result is
    // discarded, so only a failure on the way shows.
    Json::FromText<PlayerStats>(Json::ToText(profile));
    return 0;
}
