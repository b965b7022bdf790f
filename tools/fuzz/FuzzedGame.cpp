/*
 * Launches the game on a temporary folder that holds one given file, plays a little and aborts the
 * process on a finding. The constructor redirects the log first, so that errors during the launch
 * count as well, and writes the file before the game starts. After that, PlayOn drives a match by
 * stepping frames until the game waits for the player or the match is over.
 */
#include "fuzz/FuzzedGame.h"

#include <algorithm>
#include <iostream>
#include <ranges>

#include "app/Launch.h"
#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileSystem.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

namespace {

/// Long, so that a wait takes one frame.
constexpr double FrameSeconds = 1;
// A bound on the wait, so that a match that never hands over the turn cannot hang the run.
// Reaching it is not reported.
constexpr int MostFramesToWait = 100;

constexpr std::string_view AnswersToDamage[] = {"Cannot read ",
                                                "The saved run cannot be resumed",
                                                "CardDefinition with ID",
                                                "Conflicting unique card modifiers in card save data",
                                                "Generated Matches not saved",
                                                "No suitable boss blind",
                                                "No jokers available"};

// Compares only the beginnings of lines, so the details that follow may vary. Any other line ends
// the process.
void CheckErrorLine(LogLevel, std::string_view line) {
    if (std::ranges::none_of(AnswersToDamage, [&](auto answer) { return line.starts_with(answer); }))
        ReportFinding(line);
}

} // namespace

void ReportFinding(std::string_view what) {
    std::cerr << "Finding: " << what << '\n';
    std::abort();
}

FuzzedGame::FuzzedGame(const std::filesystem::path& file, std::string_view bytes) {
    // Static, so the content is set up once and shared by all launches in the process.
    static const Content content = Content::BesideExecutable();
    Log::SetLevel(LogLevel::Error);
    Log::Redirect(CheckErrorLine);

    app.emplace(GameOptions(folder.Path(), folder.Path() / "cache"));
    app->GetServices().Provide<FileSystem>(std::make_shared<UnflushedFileSystem>());
    FileSystem::Current().CreateFolder((folder.Path() / file).parent_path());
    FileSystem::Current().Write(folder.Path() / file, bytes);
    // The same seed for every launch keeps the draws from differing between runs on the same
    // bytes.
    Random::SeedAll(1);
    for (const std::string& mistake : StartGame(content)) ReportFinding(mistake);
    Step(2);
}

// Needs a scene that holds a GameManager, as the result of the search is dereferenced unchecked.
GameManager& FuzzedGame::Game() const { return *Scene::Find<GameManager>(); }

void FuzzedGame::Step(int frames) {
    while (frames-- > 0) app->Step(FrameSeconds);
}

void FuzzedGame::AwaitPlayersTurn() {
    const MatchManager& match = *Game().MatchManager;
    // Returns at once when no match is running, and also stops when the match ends during the
    // wait.
    for (int frame = 0; frame < MostFramesToWait && match.IsInMatch() && !match.IsWaitingForPlayer(); ++frame) Step();
}

void FuzzedGame::PlayOn() {
    GameManager& game = Game();
    game.PlayNextMatch(true);
    AwaitPlayersTurn();
    const CardList hand = game.PlayerHandHolder->Cards();
    // Takes fewer cards when the hand holds fewer than two.
    for (const Ref<Card>& card : hand | std::views::take(2)) card->Movement->Select();
    game.MatchManager->PlaySelectedCards();
    AwaitPlayersTurn();
    // The match can be over while the game goes on, and only then are there rewards to continue
    // from.
    if (game.IsInGame() && !game.MatchManager->IsInMatch()) game.OnRewardsContinue();
    Step(2);
}
