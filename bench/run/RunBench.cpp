// A frame of the level while the character runs on the largest shipped level: the whole Engine::Step
// with the road, its obstacles animating, the pick-ups, the skin model running and the trail line
// growing, and the heap allocations such a steady-state frame makes (the budget is none). Hits are
// switched off so the run never stops; near the finish the character is put back at the start
// (untimed), so the run goes on for as many frames as the benchmark wants.
#include "support/AllocationCounter.h"
#include "support/LargestLevel.h"

#include "features/characters/CharacterService.h"
#include "features/characters/SkinModels.h"
#include "frame/records/PlayerData.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "gameplay/content/LevelTemplates.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/InputController.h"
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/levels/LevelDataReader.h"
#include "gameplay/levels/LevelFile.h"
#include "gameplay/levels/LevelSceneObjects.h"
#include "gameplay/levels/LevelsStorage.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerLayers.h"
#include "gameplay/player/PlayerTemplate.h"
#include "gameplay/road/RoadPoints.h"
#include "gameplay/sound/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticReset.h"
#include "platform/di/Scope.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/json/JsonRecord.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "toolkit/pooling/AutoPooler.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/render/MaterialBlockLookup.h"
#include "toolkit/update/UpdateManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace stopgo::bench {
namespace {

constexpr float kDt = 1.f / 60.f;

class CatalogueData final : public frame::IStaticDataService {
public:
    CatalogueData() {
        if (const auto text = platform::Resources::LoadText("StaticData/CharacterStaticData.json")) {
            characters =
                platform::JsonRecord::Read(*text, frame::CharacterStaticData{}, "CharacterStaticData");
        }
    }
    const frame::CharacterStaticData& CharacterStaticData() const override { return characters; }
    void Load() override {}
    frame::CharacterStaticData characters;
};

class SilentState final : public gameplay::IGameState {
public:
    void Enter() override {}
};

void BM_RunningCharacterFrame(benchmark::State& state) {
    platform::StaticReset::ResetAll();
    platform::Log::SetEnabled(false);
    {
        platform::Engine engine;
        toolkit::UpdateManager::Init(engine);
        toolkit::MaterialBlockLookup::Init(engine);
        gameplay::LevelTemplates::RegisterAll();
        gameplay::LevelDataLists::Init();
        features::SkinModels::RegisterTemplates();
        gameplay::PlayerTemplate::Register();
        const auto* file = LargestLevel(gameplay::LevelFile::NormalLevels(), nullptr);
        if (file == nullptr) {
            state.SkipWithError("no shipped level files");
            return;
        }

        frame::Data::GameValues::SetData(frame::Data::Progress::PlayerData{});
        frame::Data::GameValues::SetAlreadyStartInThisSession(true);
        frame::UIRuntimeData::SetGameUIEnabled(true);
        platform::GameObject::Create("Input").AddComponent<gameplay::InputController>();
        platform::GameObject::Create("Audio").AddComponent<gameplay::AudioManager>();
        auto& poolers = platform::GameObject::Create("Poolers");
        poolers.AddComponent<toolkit::GenericPooler>();
        poolers.AddComponent<toolkit::AutoPooler>();
        auto& states = platform::GameObject::Create("States").AddComponent<gameplay::GameStateMachine>();
        for (auto type : {types::GameStateType::Start, types::GameStateType::Launch}) {
            states.RegisterState(type, std::make_unique<SilentState>());
        }

        CatalogueData data;
        features::CharacterService skins(data, nullptr, nullptr);
        platform::di::Scope scope("bench");
        scope.RegisterInstance<gameplay::ICharacterSkinService>(skins);
        gameplay::PlayerController* player = gameplay::PlayerFactory(scope).CreatePlayer();

        auto scene = gameplay::LevelSceneObjects::Create();
        auto level = gameplay::LevelDataReader::Read(file->text, file->name);
        scene.parser->ParseLevelsData(*level, file->name);
        player->SetSpline(&scene.road->Spline());
        skins.Init();
        states.SetState(types::GameStateType::Start);
        player->PlaceOnStart();
        states.SetState(types::GameStateType::Launch);
        player->Launch();
        // The run must not end in a hit: obstacles keep moving, the character runs through them.
        platform::Physics::IgnoreLayerCollision(gameplay::PlayerLayers::Player(),
                                                gameplay::PlayerLayers::Obstacles());
        platform::Input::QueuePointerDown({270.f, 480.f});
        const float wrapAt = player->FinishDistance() - 60.f;
        // One untimed lap first: pools and routine frames reach their steady size on the first coins
        // and obstacles, and only the steady state is measured.
        while (player->AbsolutePosition() <= wrapAt) {
            engine.Step(kDt);
        }
        player->PlaceOnStart();
        for (int i = 0; i < 120; ++i) {
            engine.Step(kDt);
        }

        std::uint64_t untimedAllocations = 0;
        int laps = 0;
        double travelled = 0.0;
        float lapStart = player->AbsolutePosition();
        const std::uint64_t allocationsBefore = AllocationCounter::Count();
        for (auto _ : state) {
            if (player->AbsolutePosition() > wrapAt) {
                state.PauseTiming();
                const std::uint64_t before = AllocationCounter::Count();
                travelled += player->AbsolutePosition() - lapStart;
                ++laps;
                player->PlaceOnStart();
                lapStart = player->AbsolutePosition();
                untimedAllocations += AllocationCounter::Count() - before;
                state.ResumeTiming();
            }
            engine.Step(kDt);
        }
        const auto allocations =
            static_cast<double>(AllocationCounter::Count() - allocationsBefore - untimedAllocations);
        state.counters["allocs_per_frame"] =
            benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
        travelled += player->AbsolutePosition() - lapStart;
        // Proof the character ran all along: road units per frame (100 units/s at 60 frames/s).
        state.counters["units_per_frame"] = benchmark::Counter(travelled, benchmark::Counter::kAvgIterations);
        state.counters["laps"] = laps;
        state.SetLabel(file->name);
        platform::SceneManager::Clear();
    }
    platform::StaticReset::ResetAll();
}
BENCHMARK(BM_RunningCharacterFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stopgo::bench

BENCHMARK_MAIN();
