#pragma once

#include "frame/staticdata/LevelConfig.h"
#include "gameplay/flow/IRunningLevel.h"
#include "gameplay/player/PlayerProvider.h"
#include "gameplay/player/RunRig.h"
#include "gameplay/support/FlowFakes.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace stopgo::gameplay {
class LevelManager;
}

namespace stopgo::gameplay::testing {

// The level that runs, as a scene component (the game's GameManager is one).
class TestLevel final : public platform::Component, public IRunningLevel {
public:
    frame::LevelConfig config;

    types::LevelType LevelType() const override { return config.Type; }
    const frame::LevelConfig* CurrentLevelConfig() const override { return &config; }
    bool HasLevelCountdownTimer() const override { return false; }
    float GetLevelCountdownTimerDuration() const override { return 0.f; }
    bool IsCountdownTimerExpired() const override { return false; }
};

// The run rig's straight road (Finish at z 300, Attraction at z 380) with the finish templates and a
// LevelManager on it, as the game scene has it. Load() plays a level load with a table entry.
class FinishRig {
public:
    static constexpr std::string_view kAttraction = "Gameplay/Attractions/Carousel";

    FinishRig();

    // An entry naming the packaged finish templates; with an attraction when given one.
    static frame::LevelConfig Entry(std::string_view attraction = {});
    // Makes config the running level's entry and announces a level load.
    void Load(const frame::LevelConfig& config);

    void Step(int frames = 1) { run.Step(frames); }
    // Whole frames of 1/60 s of real time covering that many seconds.
    void StepSeconds(float seconds);

    RunRig run;
    FakeStaticData staticData;
    PlayerProvider provider;
    TestLevel* level = nullptr;
    LevelManager* manager = nullptr;
};

} // namespace stopgo::gameplay::testing
