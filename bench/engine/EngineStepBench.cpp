// The engine's own cost per frame: Engine::Step over a scene of objects whose one component has an
// empty Update, and the heap allocations such a steady-state frame makes (the budget is none).
#include "support/AllocationCounter.h"

#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

namespace stopgo::bench {
namespace {

class EmptyBehaviour final : public platform::Component {
protected:
    void Update() override {}
};

void BM_EngineStepEmptyScene(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    {
        platform::Engine engine;
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            platform::GameObject::Create("Object").AddComponent<EmptyBehaviour>();
        }
        // The first frames start components and grow the engine's lists to their steady size.
        for (int i = 0; i < 10; ++i) {
            engine.Step(1.f / 60.f);
        }

        const std::uint64_t allocationsBefore = AllocationCounter::Count();
        for (auto _ : state) {
            engine.Step(1.f / 60.f);
        }
        const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);
        state.counters["allocs_per_frame"] =
            benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
        platform::SceneManager::Clear();
    }
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_EngineStepEmptyScene)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
