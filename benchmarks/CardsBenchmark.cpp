#include <benchmark/benchmark.h>

#include "app/Launch.h"
#include "cards/Card.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/HandScoringDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "run/GameManager.h"
#include "utilities/Extensions.h"

namespace {

/// The shipped game, at the start of a run with the first deck.
class FreshRun {
public:
    FreshRun() {
        Log::SetLevel(LogLevel::Warning);
        if (const auto mistakes = StartGame(Content::BesideExecutable()); !mistakes.empty())
            throw std::runtime_error(Join("\n", mistakes));
        Random::SeedAll(1);
        Step();
        game = Scene::Find<GameManager>();
        game->StartGameWithDeck(Resources::Load<DeckDefinition>("LamplighterDeck"), 0);
    }

    void Step() { app.Step(1.0 / 60); }

private:
    TemporaryFolder folder;
    Application app{GameOptions(folder.Path() / "data", folder.Path() / "cache")};

public:
    Ref<GameManager> game;
};

/// Five random cards against the deck's whole list of hands. The budget is a microsecond.
void RecognizeFiveCards(benchmark::State& state) {
    const FreshRun run;
    const auto& hands = run.game->ChosenDeck->initialHandScorings->handCriteriaList;

    // Too many for the processor to learn their branches by heart.
    std::vector<CardList> selections(1 << 15);
    CardList deck = run.game->OwnedDeck;
    for (CardList& selection : selections) {
        Extensions::Shuffle(deck);
        selection.assign(deck.begin(), deck.begin() + 5);
    }

    CardList matched;
    std::size_t next = 0;
    for (auto _ : state) {
        const CardList& selection = selections[next++ % selections.size()];
        benchmark::DoNotOptimize(
            std::ranges::find_if(hands, [&](const auto& hand) { return hand->IsCriteriaMet(selection, matched); }));
    }
}
BENCHMARK(RecognizeFiveCards);

/// A frame without drawing, with that many cards lying in the draw pile.
void FrameWithPile(benchmark::State& state) {
    FreshRun run;
    while (run.game->DeckHolder->Count() < state.range(0))
        run.game->DeckHolder->AddCard(run.game->CopyCard(run.game->OwnedDeck.front()));
    for (int frame = 0; frame < 300; ++frame) run.Step();
    for (auto _ : state) run.Step();
}
BENCHMARK(FrameWithPile)->Arg(52)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
