/*
 * Registers services and finish templates, then builds the manager object with the run's scope, so
 * that a test can store a level entry, fire the load event and step frames to watch the result.
 */
#include "FinishRig.h"

#include "frame/hub/Hub.h"
#include "gameplay/content/FinishTemplates.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/finish/AttractionSpawner.h"
#include "gameplay/finish/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <cmath>
#include <string>

namespace stopgo::gameplay::testing {

FinishRig::FinishRig() {
    run.scope.RegisterInstance<frame::IStaticDataService>(staticData);
    run.scope.RegisterInstance(provider);
    provider.Init(run.player);
    FinishTemplates::RegisterAll();
    level = &platform::GameObject::Create("Level").AddComponent<TestLevel>();
    auto& object = platform::Templates::Build(
        "LevelManager",
        [](platform::GameObject& root) {
            root.AddComponent<AttractionSpawner>();
            root.AddComponent<LevelManager>();
        },
        nullptr, &run.scope);
    manager = object.GetComponent<LevelManager>();
}

frame::LevelConfig FinishRig::Entry(std::string_view attraction) {
    frame::LevelConfig config;
    config.FireworkParameters.Object = std::string(LevelTemplateCatalog::kFirework);
    config.SuitcaseParameters.Object = std::string(LevelTemplateCatalog::kSuitcase);
    config.FinishLineParameters.Object = std::string(LevelTemplateCatalog::kFinishLine);
    config.AttractionParameters.Use = !attraction.empty();
    config.AttractionParameters.AssetObject = std::string(attraction);
    return config;
}

void FinishRig::Load(const frame::LevelConfig& config) {
    // The entry goes in first: LevelLoaded carries only default level data here, so a listener
    // reads the entry through the level and would otherwise find the previous one.
    level->config = config;
    frame::Data::Hub::LevelLoaded.Fire(0, types::LevelData{});
}

void FinishRig::StepSeconds(float seconds) {
    // The small subtraction keeps rounding noise from adding a frame: 3 s over 1/60 s may come out
    // as 180.0001, which still gives 180 frames.
    Step(static_cast<int>(std::ceil(seconds / test::HeadlessGame::kStep - 1e-3f)));
}

} // namespace stopgo::gameplay::testing
