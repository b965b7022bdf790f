#include <benchmark/benchmark.h>

#include "app/Launch.h"
#include "cards/Card.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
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

/// One frame of the real scene, without drawing, averaged over dealing, scoring and attacking with three jokers.
void MatchFrame(benchmark::State& state) {
    constexpr double frameTime = 1.0 / 60;
    RegisterAllTypes();
    Log::SetLevel(LogLevel::Warning);
    const TemporaryFolder folder;
    Application app(GameOptions(folder.Path() / "data", folder.Path() / "cache"));
    if (!StartGame(Content::BesideExecutable()).empty()) return state.SkipWithError("The content has mistakes");
    app.Step(frameTime);

    Random::SeedAll(1);
    const Ref<GameManager> game = Scene::Find<GameManager>();
    game->StartGameWithDeck(Resources::Load<DeckDefinition>("LamplighterDeck"), 0);
    for (int i = 0; i < 3; ++i) game->CreateAndAddJokerOrCard(game->GetAvailableJokers().at(0).element, true);
    game->PlayNextMatch(false);

    for ([[maybe_unused]] auto frame : state) {
        KeepPlaying(*game->MatchManager);
        app.Step(frameTime);
    }
    state.counters["hands"] = game->MatchManager->TotalPlays;
    if (!game->MatchManager->IsInMatch()) state.SkipWithError("The match ended");
}

BENCHMARK(MatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

} // namespace
