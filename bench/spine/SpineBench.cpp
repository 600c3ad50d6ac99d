// One UpdateManager tick over 1,000 elements and one Signal firing to 10 subscribers. A counting
// global operator new shows that neither allocates in steady state: a run that allocates is
// reported as an error.
#include "toolkit/signals/Signal.h"
#include "toolkit/update/UpdateManager.h"

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
using stopgo::toolkit::UpdateManager;

// Times three toolkit operations: an update tick, a signal firing and a subscription disposal.
// Each benchmark builds its objects first and reads the allocation counter only around the
// measured work, so growth during set-up is not charged. The first two leave the counting to a
// scope guard whose destructor reports the result. The third counts by hand, because every pass
// must subscribe again before it can dispose.
struct Ticker final : stopgo::toolkit::IUpdatable {
    float total = 0.f;
    void OnSystemUpdate(float deltaTime) override { total += deltaTime; }
};

// Reports allocations per iteration and fails the run when there are any.
class AllocationCheck {
public:
    // The count starts here, so construct this after all set-up and directly before the loop.
    explicit AllocationCheck(benchmark::State& state)
        : _state(state), _before(static_cast<long>(stopgo::bench::AllocationCounter::Count())) {}
    // Runs when the enclosing scope closes, after the loop, so the iteration count is final.
    ~AllocationCheck() {
        const auto allocations = static_cast<long>(stopgo::bench::AllocationCounter::Count()) - _before;
        // A run with no iterations divides by 1 rather than 0.
        const auto iterations = _state.iterations() == 0 ? 1 : _state.iterations();
        _state.counters["allocs_per_iter"] =
            static_cast<double>(allocations) / static_cast<double>(iterations);
        // Tests the total, not the average: one allocation in 1,000 iterations shows as 0.001 and
        // still fails the run.
        if (allocations != 0) {
            _state.SkipWithError("allocated in steady state");
        }
    }

private:
    benchmark::State& _state;
    std::size_t _before;
};

void BM_UpdateManagerTick1000(benchmark::State& state) {
    std::vector<std::unique_ptr<Ticker>> tickers;
    for (int i = 0; i < 1000; ++i) {
        tickers.push_back(std::make_unique<Ticker>());
        // The manager is given a raw pointer; holding each ticker by unique_ptr keeps its address
        // fixed while the vector grows.
        UpdateManager::StartUpdate(tickers.back().get());
    }
    UpdateManager::RunUpdate(); // applies the registrations
    {
        // The inner scope ends before the StopUpdate calls, which keeps their cost out of the
        // count.
        AllocationCheck check(state);
        for (auto _ : state) {
            UpdateManager::RunUpdate();
        }
    }
    for (auto& ticker : tickers) {
        benchmark::DoNotOptimize(ticker->total);
        UpdateManager::StopUpdate(ticker.get());
    }
    // Ticks once more after the stops, while the tickers are still alive.
    UpdateManager::RunUpdate();
}
BENCHMARK(BM_UpdateManagerTick1000);

void BM_SignalFireTo10Subscribers(benchmark::State& state) {
    stopgo::toolkit::SignalsFramework::Signal<int, float> signal;
    std::vector<stopgo::platform::Subscription> subscriptions;
    long long sum = 0;
    for (int i = 0; i < 10; ++i) {
        // Every firing adds its value ten times: after values 1, 2 and 3 the sum is 60.
        subscriptions.push_back(signal.Subscribe([&sum](int value, float) { sum += value; }));
    }
    {
        AllocationCheck check(state);
        int value = 0;
        for (auto _ : state) {
            signal.Fire(++value, 0.5f);
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalFireTo10Subscribers);

// Disposing a subscription while nothing fires compacts the list in place: no allocation.
void BM_SubscriptionDisposeOutsideFire(benchmark::State& state) {
    stopgo::toolkit::SignalsFramework::Signal<int> signal;
    std::vector<stopgo::platform::Subscription> keep;
    // These ten stay subscribed, so each disposal works on a list that still has other entries.
    for (int i = 0; i < 10; ++i) {
        keep.push_back(signal.Subscribe([](int) {}));
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stopgo::platform::Subscription subscription = signal.Subscribe([](int) {});
        // Read after Subscribe, so only what Dispose allocates is added to the total.
        const auto before = stopgo::bench::AllocationCounter::Count();
        state.ResumeTiming();
        subscription.Dispose();
        state.PauseTiming();
        allocations += stopgo::bench::AllocationCounter::Count() - before;
        state.ResumeTiming();
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SubscriptionDisposeOutsideFire);
} // namespace

BENCHMARK_MAIN();
