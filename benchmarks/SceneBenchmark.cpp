/*
 * Times one application step over a scene where few entities have anything to do, and adds up the
 * allocations counted during those steps. A first step runs untimed, which keeps one-off work out
 * of both figures.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Application.h"
#include "engine/scene/Scene.h"

namespace {

class Counter final : public Component {
public:
    // Some thirty years, so the routine is still waiting when the benchmark ends.
    Routine Sleep() { co_await WaitSeconds(1e9); }

private:
    void Tick() override { benchmark::DoNotOptimize(++count); }

    std::int64_t count = 0;
};

/// 2,000 entities, 200 of them ticking and 100 waiting in a routine. Target: under 20 µs, and no allocation.
void QuietFrame(benchmark::State& state) {
    Application application;
    for (int i = 0; i < 2000; ++i) {
        const Ref<Entity> entity = Entity::Create("Entity");
        if (i % 10 != 0) continue;
        const Ref<Counter> counter = entity->AddComponent<Counter>();
        if (i % 20 == 0) counter->StartRoutine(counter->Sleep());
    }
    application.Step(1.0 / 60);

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = AllocationCount();
        application.Step(1.0 / 60);
        allocations += AllocationCount() - before;
    }
    // A total over all iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMicrosecond);

} // namespace
