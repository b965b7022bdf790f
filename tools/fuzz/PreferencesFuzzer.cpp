// Launches the game on a preferences file, which the settings, the mixer and the unlock notices all read at once.

#include "engine/core/Time.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/MutateJson.h"

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    return MutateJson(data, size, room, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const FuzzedGame launch("preferences.json", {data, size});
    if (!(Time::Scale() > 0 && Time::Scale() < 100)) ReportFinding("the game's speed makes it unplayable");
    return 0;
}
