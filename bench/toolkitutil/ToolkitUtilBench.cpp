// The toolkit utilities a running level touches every frame: looping scalers ticked by
// UpdateManager, colour overrides set and applied once per frame, and cached number texts for the
// HUD. Each reports its heap allocations per frame, which must be none in steady state.
#include "support/AllocationCounter.h"

#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "toolkit/movers/ABScaler.h"
#include "toolkit/render/MaterialBlockLookup.h"
#include "toolkit/render/ShaderConst.h"
#include "toolkit/text/StringCache.h"
#include "toolkit/update/UpdateManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace stopgo::bench {
namespace {

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const auto allocations = static_cast<double>(AllocationCounter::Count() - before);
    state.counters["allocs_per_frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

// A frame of the engine with looping scalers (pulsing buttons and pick-ups).
void BM_LoopingScalersFrame(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    {
        platform::Engine engine;
        toolkit::UpdateManager::Init(engine);
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            auto& scaler = platform::GameObject::Create("pulse").AddComponent<toolkit::ABScaler>();
            scaler.SetScales(glm::vec3(1.f), glm::vec3(1.2f));
            scaler.SetLooping(true);
            scaler.SetTolerance(0.01f);
            scaler.DoScaleB();
        }
        for (int i = 0; i < 10; ++i) {
            engine.Step(1.f / 60.f);
        }
        const std::uint64_t before = AllocationCounter::Count();
        for (auto _ : state) {
            engine.Step(1.f / 60.f);
        }
        ReportAllocations(state, before);
        platform::SceneManager::Clear();
    }
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_LoopingScalersFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

// Every renderer re-tinted twice a frame (a god-mode flash), then the frame's one pass.
void BM_MaterialBlockLookupFrame(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    {
        std::vector<platform::Renderer*> renderers;
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            renderers.push_back(&platform::GameObject::Create("part").AddComponent<platform::MeshRenderer>());
        }
        float t = 0.f;
        auto frame = [&] {
            t += 0.01f;
            toolkit::MaterialBlockLookup::SetColor(renderers, toolkit::ShaderConst::Color,
                                                   glm::vec4(t, 0.f, 0.f, 1.f));
            toolkit::MaterialBlockLookup::SetColor(renderers, toolkit::ShaderConst::Color,
                                                   glm::vec4(0.f, t, 0.f, 1.f));
            toolkit::MaterialBlockLookup::Apply();
        };
        for (int i = 0; i < 10; ++i) {
            frame();
        }
        const std::uint64_t before = AllocationCounter::Count();
        for (auto _ : state) {
            frame();
        }
        ReportAllocations(state, before);
        platform::SceneManager::Clear();
    }
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_MaterialBlockLookupFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

// The HUD's numbers: a coin count and a level number looked up every frame.
void BM_StringCacheHits(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    for (int i = 0; i < 1000; ++i) {
        toolkit::StringCache::CachedString(i);
    }
    int coins = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        coins = (coins + 7) % 1000;
        benchmark::DoNotOptimize(toolkit::StringCache::CachedString(coins).size());
        benchmark::DoNotOptimize(toolkit::StringCache::CachedString(12).size());
    }
    ReportAllocations(state, before);
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_StringCacheHits);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
