// Tick cost with a few hundred running tweens and sequences, and a count of heap allocations made
// by Tick in steady state, which must be zero.
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>


namespace {
using namespace stopgo::platform;

// A scene like a busy level: spinning and shuttling obstacles, pulsing UI, blinking sequences.
struct Scene {
    std::vector<float> values = std::vector<float>(100, 0.f);

    Scene() {
        for (int i = 0; i < 100; ++i) {
            Transform& t = GameObject::Create("Obstacle").GetTransform();
            Tweens::LocalRotate(t, {0, 360, 0}, 2.f, RotateMode::LocalAxisAdd)
                .SetEase(EaseType::Linear)
                .SetLoops(-1);
            Sequence shuttle = Tweens::CreateSequence();
            shuttle.Append(Tweens::LocalMoveX(t, 2.f, 0.4f))
                .Append(Tweens::LocalMoveX(t, 0.f, 0.3f).SetEase(EaseType::OutBounce))
                .AppendInterval(0.5f)
                .SetLoops(-1);
            float& v = values[static_cast<std::size_t>(i)];
            Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.f, 0.6f)
                .SetEase(EaseType::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
};

void BM_TweenTick(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 120; ++i) { // warm up: every sequence has looped
        Time::BeginFrame(1.f / 60.f);
        TweenManager::Tick();
    }
    const long before = static_cast<long>(stopgo::bench::AllocationCounter::Count());
    long frames = 0;
    for (auto _ : state) {
        Time::BeginFrame(1.f / 60.f);
        TweenManager::Tick();
        ++frames;
    }
    const long allocations = static_cast<long>(stopgo::bench::AllocationCounter::Count()) - before;
    state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    if (allocations != 0) {
        state.SkipWithError("Tick allocated in steady state");
    }
    Tweens::KillAll();
}
BENCHMARK(BM_TweenTick)->Unit(benchmark::kMicrosecond);

// Short-lived tweens started and finished every frame, as UI feedback does: pooled records.
void BM_TweenChurn(benchmark::State& state) {
    Transform& t = GameObject::Create("Button").GetTransform();
    long frames = 0;
    long before = 0;
    for (auto _ : state) {
        if (frames == 60) {
            before = static_cast<long>(stopgo::bench::AllocationCounter::Count());
        }
        Tweens::Kill(&t);
        Tweens::PunchScale(t, glm::vec3(0.2f), 0.05f, 10, 1.f);
        Time::BeginFrame(1.f / 60.f);
        TweenManager::Tick();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 60 ? static_cast<double>(static_cast<long>(stopgo::bench::AllocationCounter::Count()) - before) / static_cast<double>(frames - 60)
                    : 0.0;
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
