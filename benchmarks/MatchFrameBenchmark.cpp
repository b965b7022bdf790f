#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>

#include "RealGame.h"
#include "backend/Offscreen.h"
#include "engine/particles/ParticleSystem.h"

namespace {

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

std::size_t LiveParticles() {
    std::size_t live = 0;
    for (const Ref<ParticleSystem>& particles : Scene::FindAll<ParticleSystem>()) live += particles->Particles().size();
    return live;
}

/// Update and draw list while five-card hands score under a full row of jokers, with an edition on every card.
void BusiestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    RealGame game;
    MatchManager& match = game.StartBusiestMatch();
    const Ref<GameManager> run = match.GameManager();
    state.counters["jokers"] = run->JokerHolder->Count();
    state.counters["free joker slots"] = run->JokerSlotsAvailable();
    DrawList list;
    std::vector<double> milliseconds;
    std::size_t drawCalls = 0, particles = 0, cardsPlayed = 0;
    for ([[maybe_unused]] auto frame : state) {
        KeepPlaying(match);
        const auto start = Clock::now();
        game.Step();
        list.BuildFromScene();
        const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
        if (!match.CurrentlyScoring()) continue;
        milliseconds.push_back(taken.count());
        drawCalls = std::max(drawCalls, list.Batches().size());
        particles = std::max(particles, LiveParticles());
        if (const Ref<CurrentHandData> hand = match.HandData())
            cardsPlayed = std::max(cardsPlayed, hand->playedCards.size());
    }
    if (milliseconds.empty()) return state.SkipWithError("No hand was scored");
    std::ranges::sort(milliseconds);
    state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99 ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["most draw calls"] = static_cast<double>(drawCalls);
    state.counters["most particles"] = static_cast<double>(particles);
    state.counters["most cards played"] = static_cast<double>(cardsPlayed);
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
    state.counters["texture MB"] = static_cast<double>(renderer.TextureBytes()) / 1e6;
}
BENCHMARK(RenderBusiestFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

/// The heap in use (small blocks and mapped ones) after each of 20 restarts of the scene, each restart after a match
/// had been dealt and played a while. What a restart leaves behind shows as growth from the second restart on; the
/// first fills caches once.
void SceneRestarts(benchmark::State& state) {
    constexpr int Restarts = 20;
    RealGame game;
    std::vector<double> megabytes;
    for ([[maybe_unused]] auto iteration : state) {
        for (int restart = 1; restart <= Restarts; ++restart) {
            MatchManager& match = game.StartMatch(3);
            for (int frame = 0; frame < 300; ++frame) {
                KeepPlaying(match);
                game.Step();
            }
            Application::Current().ReloadScene();
            game.Step();
            game.Step();
            const struct mallinfo2 heap = mallinfo2();
            megabytes.push_back(static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6);
        }
    }
    state.counters["MB after 1"] = megabytes.at(0);
    state.counters["MB after 2"] = megabytes.at(1);
    state.counters["MB after 10"] = megabytes.at(9);
    state.counters["MB after 20"] = megabytes.at(Restarts - 1);
    state.counters["KB per restart from 2 on"] = (megabytes.at(Restarts - 1) - megabytes.at(1)) * 1e3 / (Restarts - 2);
}
BENCHMARK(SceneRestarts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
