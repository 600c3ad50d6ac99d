// A frame of the whole game with the skin shop open on its first tab: the grid of still skin
// previews, the animated large one and the UI around them, headless, and the heap allocations such
// a steady frame makes (the pooled previews are taken once, when the tab is built: the budget is
// none).
#include "support/AllocationCounter.h"

#include "app/GameInstall.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"
#include "platform/ui/UiPath.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

namespace stopgo::bench {
namespace {

constexpr float kDt = 1.f / 60.f;

void BM_SkinShopFrame(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::Log::SetEnabled(false);
    std::error_code error;
    const auto data =
        std::filesystem::temp_directory_path() / ("stopgo-shop-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data, error);
    // A returning player who accepted the privacy terms where no consent form is needed, so start-up
    // goes straight to the lobby.
    std::ofstream(data / "prefs.json") << R"({"cons":"1","constpver":"1.0"})";
    std::ofstream(data / "dev_settings.json") << R"({"consent":{"region":"us"}})";
    {
        platform::Prefs::Open(data);
        platform::DevSettings::Load(data);
        platform::GamesPlatformSdk::Open(data);
        platform::NullBackend backend;
        backend.Init();
        platform::Engine engine;
        auto game = std::make_unique<app::InstalledGame>(engine);
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                engine.Step(kDt);
            }
        };
        for (int i = 0; i < 900 && !game->IsStartupFinished(); ++i) {
            step(1);
        }
        step(30);
        const auto tab = platform::UiPath::InputPosition("SkinShopTab");
        if (!tab) {
            state.SkipWithError("no SKINS tab in the lobby");
            return;
        }
        platform::Input::QueuePointerDown(*tab);
        step(1);
        platform::Input::QueuePointerUp(*tab);
        step(120);
        if (!platform::UiPath::Find("SkinShopScreen/Cell_ruby")) {
            state.SkipWithError("the shop did not open");
            return;
        }
        const std::uint64_t before = AllocationCounter::Count();
        for (auto _ : state) {
            engine.Step(kDt);
        }
        state.counters["allocs_per_frame"] = benchmark::Counter(
            static_cast<double>(AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
        game.reset();
        engine.Quit();
        platform::Prefs::Close();
        platform::SceneManager::Clear();
    }
    std::filesystem::remove_all(data, error);
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_SkinShopFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
