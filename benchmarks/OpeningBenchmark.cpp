#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <map>

#include "RealGame.h"
#include "backend/Offscreen.h"
#include "engine/ui/PointerDriver.h"
#include "screens/blinds/MatchSelectMenu.h"
#include "screens/decks/DeckDisplayScreen.h"
#include "screens/shop/ShopUI.h"

namespace {

/// Plays the real game frame by frame, drawing each frame, and keeps the longest update and draw list of each screen
/// while it opens. The drawing is left out of the time: on this machine it is the software renderer's.
class TimedGame {
public:
    /// Runs the action, then a second of frames, and keeps the longest frame under that name.
    void Open(const std::string& name, const std::function<void()>& action) {
        timing = &longest[name];
        action();
        for (int i = 0; i < 60; ++i) Frame();
        timing = nullptr;
    }

    /// One frame; the action runs first inside it, as input would.
    void Frame(const std::function<void()>& action = {}) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        if (action) action();
        game.Step();
        list.BuildFromScene();
        const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
        if (timing) *timing = std::max(*timing, taken.count());
        renderer.Render();
        textureBytes = std::max(textureBytes, renderer.TextureBytes());
    }

    bool Tap(std::string_view path) { return finger.Tap(Scene::FindByPath(path)); }

    std::map<std::string, double> longest;
    std::size_t textureBytes = 0;

private:
    RealGame game;
    Offscreen renderer;
    DrawList list;
    double* timing = nullptr;
    PointerDriver finger{[this] { Frame(); }};
};

/// The longest main-thread frame while the collection, the shop and the deck view open, and while the run is saved,
/// with the disk's flushes left out. Target: none over 16 ms. Also the most that the textures come to on the way.
void OpeningScreens(benchmark::State& state) {
    std::map<std::string, double> longest;
    std::size_t textureBytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        TimedGame game;
        // The title slides in first.
        for (int i = 0; i < 60; ++i) game.Frame();
        game.Open("collection ms", [&] {
            if (!game.Tap("TitleScreen/Collection")) state.SkipWithError("The collection cannot be opened");
        });
        game.Open("collection page ms", [&] {
            if (!game.Tap("CardPages/NextPage")) state.SkipWithError("The collection has no next page");
        });
        game.Tap("CollectionScreen/Back");

        const Ref<GameManager> run = RealGame::StartRun();
        for (int i = 0; i < 60; ++i) game.Frame();
        game.Open("shop ms", [&] {
            game.Frame([&] {
                run->MatchSelectMenu->HideUI();
                run->ShowShop();
            });
        });
        game.Open("save ms", [&] { game.Frame([&] { run->Save(true); }); });
        game.Open("deck view ms", [&] { game.Frame([&] { run->ViewDeck(); }); });
        run->DeckDisplayScreen->Hide();
        for (int i = 0; i < 60; ++i) game.Frame();

        for (const auto& [name, milliseconds] : game.longest) longest[name] = std::max(longest[name], milliseconds);
        textureBytes = std::max(textureBytes, game.textureBytes);
    }
    for (const auto& [name, milliseconds] : longest) state.counters[name] = milliseconds;
    state.counters["texture MB"] = static_cast<double>(textureBytes) / 1e6;
}
BENCHMARK(OpeningScreens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
