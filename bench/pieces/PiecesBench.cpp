// The engine pieces under load: 10,000 running tweens, 2,000 live particles, and one road mesh
// build of 40 control points. Steady-state updates must not allocate (reported as a counter).
#include "platform/core/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSimulation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineMeshExtruder.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {
using namespace stopgo::platform;
using stopgo::bench::AllocationCounter;

// Two of the benchmarks set up a load and pass a frame function to MeasureFrames, which warms it
// up, times it and counts allocations. That function moves Time on by this fixed step and then
// ticks one subsystem directly, without an Engine. The road benchmark has no frames and times
// repeated builds into one mesh. Tweens and scene objects outlive the function that made them, so
// each benchmark clears its own at the end.
constexpr float kFrame = 1.f / 60.f;

// Runs frame() for the benchmark's iterations after a warm-up and reports allocations per frame.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
    // 120 frames are two seconds of kFrame: a full particle lifetime, and longer than the slowest
    // tween's 0.999 s pass.
    for (int i = 0; i < 120; ++i) {
        frame();
    }
    const auto before = AllocationCounter::Count();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    // A fraction shows rare growth too: 3 allocations in 600 frames give 0.005. Zero frames report
    // 0 instead of dividing by zero.
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames) : 0.0;
}

void BM_TweensTick(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    // Sized once and never resized, because the tweens' lambdas keep references to its elements.
    std::vector<float> values(count, 0.f);
    for (std::size_t i = 0; i < count; ++i) {
        float& v = values[i];
        // Durations run from 0.5 to 0.999 s, so the tweens don't all turn round on the same frame;
        // tween 1250 takes 0.75 s.
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.5f + 0.001f * static_cast<float>(i % 500))
            .SetEase(EaseType::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    MeasureFrames(state, [] {
        Time::BeginFrame(kFrame);
        TweenManager::Tick();
    });
    // The tweens loop endlessly, so they must go before values is destroyed.
    Tweens::KillAll();
}
BENCHMARK(BM_TweensTick)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ParticlesSimulate(benchmark::State& state) {
    const int perSystem = 200;
    // Whole systems only: 2000 gives 10, and a remainder would be dropped.
    const int systems = static_cast<int>(state.range(0)) / perSystem;
    for (int i = 0; i < systems; ++i) {
        auto& object = GameObject::Create("Sparks");
        object.GetTransform().SetPosition({static_cast<float>(i), 0.f, 0.f});
        auto& particles = object.AddComponent<ParticleSystem>();
        auto& settings = particles.Settings();
        settings.maxParticles = perSystem;
        settings.startLifetime = FloatRange::Constant(2.f);
        settings.rateOverTime = 1000.f; // keeps each system at its cap
        settings.gravityModifier = 1.f;
        settings.simulationSpace = ParticleSimulationSpace::World;
        particles.Play();
    }
    MeasureFrames(state, [] {
        Time::BeginFrame(kFrame);
        RenderSimulation::Tick();
    });
    // Counted after the run, this shows whether the load was really there: 2000 when all ten
    // systems are full.
    std::size_t live = 0;
    for (auto* system : SceneManager::FindObjectsOfType<ParticleSystem>()) {
        live += system->ParticleCount();
    }
    state.counters["particles"] = static_cast<double>(live);
    SceneManager::Clear();
}
BENCHMARK(BM_ParticlesSimulate)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RoadMeshBuild(benchmark::State& state) {
    Spline spline;
    spline.SetType(SplineType::Bezier);
    const int points = static_cast<int>(state.range(0));
    std::vector<SplinePoint> road;
    for (int i = 0; i < points; ++i) {
        SplinePoint p;
        const float t = static_cast<float>(i);
        // A winding road: point 10 lies at about x = -5.9, z = 40.
        p.position = {6.f * std::sin(t * 0.45f), 0.f, t * 4.f};
        p.autoHandles = true;
        road.push_back(p);
    }
    spline.SetPoints(road);
    SplineMeshExtruder extruder;
    SplineMeshExtruder::Settings settings;
    settings.width = 3.f;
    settings.thickness = 0.3f;
    settings.step = 0.5f;
    extruder.SetSettings(settings);
    Mesh mesh;
    for (auto _ : state) {
        extruder.Build(spline, mesh);
        benchmark::DoNotOptimize(mesh.positions.data());
    }
    state.counters["triangles"] = static_cast<double>(mesh.TriangleCount());
}
BENCHMARK(BM_RoadMeshBuild)->Arg(40)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
