// Launches the game on a run save, resumes it and plays on. What the game then saves must resume as well.

#include "fuzz/FuzzedGame.h"
#include "fuzz/MutateJson.h"
#include "run/storage/GameSaveData.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    return MutateJson(data, size, room, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (!FuzzedGame::Parses<GameSaveData>({data, size})) return 0;
    FuzzedGame launch("SaveData/0/devSave.dat", {data, size});
    GameManager& game = launch.Game();
    if (!game.ReadSavedRun().IsInGame) return 0;

    game.Load();
    launch.Step();
    launch.PlayOn();
    if (game.ReadSavedRun().IsInGame != game.IsInGame()) ReportFinding("the run and its save disagree");
    return 0;
}
