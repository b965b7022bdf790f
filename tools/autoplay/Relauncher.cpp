/*
 * Ends the game at random moments, starts it again, and looks for anything lost on the way. Watch
 * counts down the played time, IsDue says when that has run out, and Relaunch compares the profile
 * before and after. A run that resumes later is compared by handlers that Relaunch hangs on the
 * new game. What they find waits in mismatch until the next Watch throws it.
 */
#include "autoplay/Relauncher.h"

#include "engine/serialization/Json.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/storage/GameSaveData.h"

namespace {

/// Well above the length of most matches, which start over each time.
constexpr float LongestLaunch = 240;

/// Everything in the profile that may only go up, by name.
std::map<std::string, double> Achievements() {
    const PlayerStats& profile = PlayerDataManager::Profile();
    std::map<std::string, double> figures{{"dungeon points", profile.DungeonPoints()}};
    for (const auto& [name, stat] : TypeOf<PlayerIntStats>().enumerators)
        figures[std::string(name)] = profile.GetStat(static_cast<PlayerIntStats>(stat));
    for (const auto& [name, stat] : TypeOf<PlayerFloatStats>().enumerators)
        figures[std::string(name)] = profile.GetStat(static_cast<PlayerFloatStats>(stat));
    // An unlock or discovery counts as 1, so that losing one shows as a drop like that of any
    // other figure.
    for (const int id : profile.UnlockedCards) figures[Format("unlock of card {0}", id)] = 1;
    for (const int id : profile.DiscoveredCards) figures[Format("discovery of card {0}", id)] = 1;
    return figures;
}

/// Without the two flags that say where the player was, which are not read back into the run.
std::string TextOf(GameSaveData run) {
    run.IsInShop = run.BattleStarted = false;
    return Json::ToText(run);
}

std::string FirstDifference(const std::string& saved, const std::string& resumed) {
    constexpr std::ptrdiff_t context = 80;
    // A difference at 200 shows characters 120 to 279 of both texts, and one at 30 starts from 0.
    // The start is never beyond the end of the shorter text, as substr requires.
    const std::size_t from = std::max(std::ranges::mismatch(saved, resumed).in1 - saved.begin(), context) - context;
    return Format("saved ...{0}... but resumed ...{1}...", saved.substr(from, 2 * context),
                  resumed.substr(from, 2 * context));
}

} // namespace

// The seed fixes the stream, so the same run draws the same relaunches. The first countdown is
// drawn from random, which therefore has to stay declared before secondsLeft.
Relauncher::Relauncher(Device& phone, const RunSettings& runSettings, int& relaunchCount)
    : device(phone),
      settings(runSettings),
      relaunches(relaunchCount),
      random(static_cast<std::uint64_t>(runSettings.Seed) << 32),
      secondsLeft(random.Range(0.0f, LongestLaunch)) {}

void Relauncher::Watch() {
    secondsLeft -= settings.Step;
    if (!mismatch.empty()) throw Fault(mismatch);
}

bool Relauncher::IsDue() const {
    return (settings.Relaunch && secondsLeft < 0) || Application::Current().QuitRequested();
}

void Relauncher::Relaunch() {
    ++relaunches;
    // Launches grow longer while the run stands still, or a long match would never be finished.
    const int round = device.Game().Round;
    // The third launch in one round draws its time from 0 to 720 seconds, and a new round goes
    // back to 240.
    launchesInRound = std::exchange(lastRound, round) == round ? launchesInRound + 1 : 1;
    secondsLeft = random.Range(0.0f, LongestLaunch * static_cast<float>(launchesInRound));
    const std::map<std::string, double> before = Achievements();
    if (random.Range(0, 2) == 0) device.Kill();
    else device.Quit();
    device.Launch();

    // A name that is gone reads as 0 here, so a lost unlock is reported as going from 1 to 0.
    std::map<std::string, double> after = Achievements();
    for (const auto& [name, figure] : before)
        if (after[name] < figure)
            throw Fault(Format("relaunching took {0} from {1} to {2}", name, figure, after[name]));

    GameManager& game = device.Game();
    game.OnGameLoadStarted.Add(&game, [this] { savedRun = TextOf(device.Game().ReadSavedRun()); });
    for (auto* started : {&game.RegularModeGameStarted, &game.DungeonModeGameStarted})
        started->Add(&game, [this] { CompareResumedRun(); });
}

// Taking savedRun leaves it empty, so a game that starts without loading a record has nothing to
// be compared with.
void Relauncher::CompareResumedRun() {
    const std::string saved = std::exchange(savedRun, {});
    const std::string resumed = TextOf(device.Game().CreateGameSaveData());
    if (!saved.empty() && saved != resumed) mismatch = FirstDifference(saved, resumed);
}
