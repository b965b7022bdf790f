#include <benchmark/benchmark.h>
#include <chrono>

#include "app/Launch.h"
#include "backend/Offscreen.h"
#include "cards/Card.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

namespace {

/// Plays five cards whenever it can, in a match that neither side can win.
void KeepPlaying(MatchManager& match) {
    match.enemyCurrentHealth = match.enemyMaxHealth = 1e9;
    match.GameManager()->SetHealth(match.GameManager()->MaxHealth());
    if (!match.IsWaitingForPlayer()) return;
    for (const Ref<Card>& card : CardList(match.Hand()->Cards()))
        if (std::ssize(match.Hand()->GetSelectedCards()) < match.maxSelectedCards) card->Movement->Select();
    match.PlaySelectedCards();
}

constexpr double FrameTime = 1.0 / 60;

/// The real scene in a window of the first size, at the title screen.
class RealGame {
public:
    RealGame() {
        RegisterAllTypes();
        Log::SetLevel(LogLevel::Warning);
        Screen::Resize({1600, 720});
        if (!StartGame(Content::BesideExecutable()).empty()) throw std::runtime_error("The content has mistakes");
        Step();
    }

    void Step() { app.Step(FrameTime); }

    MatchManager& StartMatch(int jokers, const Ref<CardModifier>& edition = {}) {
        Random::SeedAll(1);
        const Ref<GameManager> game = Scene::Find<GameManager>();
        game->StartGameWithDeck(Resources::Load<DeckDefinition>("LamplighterDeck"), 0);
        for (int i = 0; i < jokers; ++i) game->CreateAndAddJokerOrCard(game->GetAvailableJokers().at(0).element, true);
        if (edition) {
            for (const Ref<Card>& joker : CardList(game->JokerHolder->Cards())) joker->AddModifier(edition);
            for (const Ref<Card>& card : game->OwnedDeck) card->AddModifier(edition);
        }
        game->PlayNextMatch(false);
        return *game->MatchManager;
    }

    MatchManager& StartBusiestMatch() { return StartMatch(5, Resources::Load<CardModifier>("Smouldering")); }

private:
    TemporaryFolder folder;
    Application app{GameOptions(folder.Path() / "data", folder.Path() / "cache")};
};

/// Loading the content and stepping the title's first frame; opening the window and its textures comes on top.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) RealGame game;
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->Iterations(3);

/// One frame of the real scene, without drawing, averaged over dealing, scoring and attacking with three jokers.
void MatchFrame(benchmark::State& state) {
    RealGame game;
    MatchManager& match = game.StartMatch(3);
    for ([[maybe_unused]] auto frame : state) {
        KeepPlaying(match);
        game.Step();
    }
    state.counters["hands"] = match.TotalPlays;
    if (!match.IsInMatch()) state.SkipWithError("The match ended");
}
BENCHMARK(MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

/// Update and draw list while five-card hands score under a full row of jokers, with an edition on every card.
void BusiestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    RealGame game;
    MatchManager& match = game.StartBusiestMatch();
    DrawList list;
    std::vector<double> milliseconds;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        KeepPlaying(match);
        const auto start = Clock::now();
        game.Step();
        list.BuildFromScene();
        const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
        if (!match.CurrentlyScoring()) continue;
        milliseconds.push_back(taken.count());
        drawCalls = std::max(drawCalls, list.Batches().size());
    }
    if (milliseconds.empty()) return state.SkipWithError("No hand was scored");
    std::ranges::sort(milliseconds);
    state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99 ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["most draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(BusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(6'000);

/// The same scoring frames drawn whole; compare with `RenderThreeLayers`.
void RenderBusiestFrame(benchmark::State& state) {
    RealGame game;
    MatchManager& match = game.StartBusiestMatch();
    Offscreen renderer;
    renderer.Render();
    for ([[maybe_unused]] auto frame : state) {
        do {
            KeepPlaying(match);
            game.Step();
        } while (!match.CurrentlyScoring());
        renderer.Render();
    }
}
BENCHMARK(RenderBusiestFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

} // namespace
