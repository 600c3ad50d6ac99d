// A frame's cost as a level fills with fixed obstacles: Engine::Step over a road of fixed length
// holding N box obstacles and one moving character, so the obstacles crowd closer as N grows. The
// cost per obstacle must not grow with N: per_obstacle_growth compares N = 10000 with N = 100.
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace stopgo::bench {
namespace {

constexpr float kRoadLength = 240.f; // about the longest shipped road
constexpr int kFrames = 120;

// Seconds per frame with `obstacles` obstacles.
double FrameSeconds(int obstacles) {
    platform::StaticReset::ResetAll();
    double seconds = 0.0;
    {
        platform::Engine engine;
        for (int i = 0; i < obstacles; ++i) {
            auto& object = platform::GameObject::Create("Obstacle");
            const float z = kRoadLength * static_cast<float>(i) / static_cast<float>(obstacles);
            object.GetTransform().SetPosition({(i % 3) * 2.f - 2.f, 0.5f, z});
            object.AddComponent<platform::BoxCollider>().SetSize({1.5f, 1.f, 1.5f});
        }
        auto& character = platform::GameObject::Create("Character");
        character.AddComponent<platform::SphereCollider>();
        auto& body = character.AddComponent<platform::Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({0.f, 0.f, 8.f});
        for (int i = 0; i < 10; ++i) {
            engine.Step(1.f / 60.f);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            engine.Step(1.f / 60.f);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
        platform::SceneManager::Clear();
    }
    platform::StaticReset::ResetAll();
    return seconds;
}

void BM_CrowdedLevelFrame(benchmark::State& state) {
    const int obstacles = static_cast<int>(state.range(0));
    double seconds = 0.0;
    for (auto _ : state) {
        seconds = FrameSeconds(obstacles);
        state.SetIterationTime(seconds);
    }
    state.counters["us_per_frame"] = seconds * 1e6;
}
BENCHMARK(BM_CrowdedLevelFrame)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The ratio of the cost per obstacle at 10000 obstacles to that at 100 (1: it grows linearly).
void BM_CrowdedLevelGrowth(benchmark::State& state) {
    double growth = 0.0;
    for (auto _ : state) {
        const double small = FrameSeconds(100) / 100.0;
        const double large = FrameSeconds(10000) / 10000.0;
        growth = large / small;
    }
    state.counters["per_obstacle_growth"] = growth;
}
BENCHMARK(BM_CrowdedLevelGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
