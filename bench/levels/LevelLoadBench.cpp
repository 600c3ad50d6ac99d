// A level load as the loader does it, on the largest shipped level file: read the text into a
// record, then build the road (spline, roles, road and dotted-line meshes) and every obstacle,
// decoration, pick-up and actor from the templates. Clearing the previous level is not timed.
// Budget (scripts/run-bench): 1 ms of real time.
#include "gameplay/content/LevelTemplates.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/levels/LevelDataReader.h"
#include "gameplay/levels/LevelFile.h"
#include "gameplay/levels/LevelSceneObjects.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/SceneManager.h"

#include "support/LargestLevel.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace stopgo::bench {
namespace {

void BM_LoadLargestLevel(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::Log::SetEnabled(false);
    gameplay::LevelTemplates::RegisterAll();
    gameplay::LevelDataLists::Init();
    const auto* file =
        LargestLevel(gameplay::LevelFile::BonusLevels(), LargestLevel(gameplay::LevelFile::NormalLevels(), nullptr));
    if (file == nullptr) {
        state.SkipWithError("no shipped level files");
        return;
    }
    auto scene = gameplay::LevelSceneObjects::Create();
    std::size_t objects = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto level = gameplay::LevelDataReader::Read(file->text, file->name);
        const auto summary = scene.parser->ParseLevelsData(*level, file->name);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        objects = summary.obstacles + summary.decorations + summary.pickUps + summary.actors;
        // Timed by hand: pausing the benchmark's clock costs more than this clean-up does.
        scene.baseLevel->ClearObjects();
        platform::SceneManager::EndOfFrame();
    }
    state.SetLabel(file->name);
    state.counters["objects"] = static_cast<double>(objects);
    platform::SceneManager::Clear();
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_LoadLargestLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
