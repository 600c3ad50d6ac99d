/*
 * Composes the game by handing GameComposition a set of callbacks, so that the UI, consent, ads,
 * features and gameplay reach it as hooks. The constructor builds the composition from those
 * hooks, registers the character and UI templates, then installs everything into the engine. The
 * hooks do their work when the composition calls them, not when they are assigned. After that the
 * object holds no state but the composition, and its queries are forwarded there.
 */
#include "app/GameInstall.h"

#include "consent/ConsentInstaller.h"
#include "frame/composition/GameComposition.h"
#include "features/achievements/AchievementsInstaller.h"
#include "features/characters/CharactersInstaller.h"
#include "features/dailymissions/DailyMissionsInstaller.h"
#include "features/dailyrewards/DailyRewardsInstaller.h"
#include "features/prompts/PromptsInstaller.h"
#include "features/rateus/RateUsInstaller.h"
#include "features/speciallevels/SpecialLevelsInstaller.h"
#include "gameplay/composition/GameplayInstaller.h"
#include "gameplay/player/PlayerSceneInstaller.h"
#include "integration/ads/AdsInstaller.h"
#include "integration/platformservices/GamesPlatformServices.h"
#include "integration/sdkloading/SdkServices.h"
#include "ui/composition/UIComposition.h"
#include "ui/composition/UITemplates.h"
#include "ui/screens/dailymissions/DailyMissionsUiInstaller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace stopgo::app {

namespace {
// What the layers above the frame bring to the composition.
frame::GameComposition::LayerHooks GameLayers() {
    // The hooks capture nothing, so the struct can be handed on without any object having to
    // outlive it. Most get the root scope, while registerGameServices gets the game scope and
    // buildGameScene the scene itself.
    frame::GameComposition::LayerHooks hooks;
    hooks.registerLoadingOverlay = [](platform::di::Scope& root) { ui::UIComposition::RegisterLoadingOverlay(root); };
    hooks.registerConnectivity = [](platform::di::Scope& root) { ui::UIComposition::RegisterConnectivity(root); };
    hooks.registerSaveConflictOverlay = [](platform::di::Scope& root) {
        ui::UIComposition::RegisterSaveConflictOverlay(root);
    };
    hooks.registerPlatformServices = [](platform::di::Scope& root) {
        integration::GamesPlatformServices::Register(root);
    };
    hooks.registerSdkServices = [](platform::di::Scope& root) { integration::SdkServices::Register(root); };
    hooks.registerConsent = [](platform::di::Scope& root) { consent::ConsentInstaller::Register(root); };
    hooks.registerAds = [](platform::di::Scope& root) { integration::AdsInstaller::Register(root); };
    hooks.registerGameServices = [](platform::di::Scope& game) {
        // The UI roots, factories and UIService come first in the game scope.
        ui::UIComposition::ConfigureGameScope(game);
        // These run from top to bottom on one scope: the feature services after the UI, the daily
        // missions UI after the daily missions services, and gameplay last.
        features::CharactersInstaller::RegisterGameSceneServices(game);
        features::AchievementsInstaller::RegisterGameSceneServices(game);
        features::SpecialLevelsInstaller::RegisterGameSceneServices(game);
        features::PromptsInstaller::RegisterGameSceneServices(game);
        features::DailyRewardsInstaller::RegisterGameSceneServices(game);
        features::DailyMissionsInstaller::RegisterGameSceneServices(game);
        ui::DailyMissionsUiInstaller::RegisterGameSceneServices(game);
        features::RateUsInstaller::RegisterGameSceneServices(game);
        gameplay::GameplayInstaller::RegisterGameSceneServices(game);
    };
    hooks.buildGameScene = [](platform::Scene& scene) {
        gameplay::GameplayInstaller::BuildGameSceneObjects(scene);
        // The player objects are built from the scene's injection scope, which is dereferenced
        // unchecked, so the scope has to exist before this hook runs.
        gameplay::PlayerSceneInstaller::BuildGameSceneObjects(*scene.InjectionScope());
    };
    return hooks;
}
} // namespace

// The initialiser list only creates the composition; nothing enters the engine until Install. The
// templates are registered before that call, so they are present for whatever the install creates.
InstalledGame::InstalledGame(platform::Engine& engine)
    : _composition(std::make_unique<frame::GameComposition>(GameLayers())) {
    features::CharactersInstaller::RegisterTemplates();
    ui::UITemplates::RegisterAll();
    _composition->Install(engine);
}

// Defaulted here and not in the header, because deleting through unique_ptr needs the complete
// GameComposition type, which the header only forward-declares.
InstalledGame::~InstalledGame() = default;

bool InstalledGame::IsStartupFinished() const { return _composition->IsStartupFinished(); }

std::int64_t InstalledGame::StartupFinishedFrame() const { return _composition->StartupFinishedFrame(); }

// When the composition names no wait, the text falls back to the game scene, so the runner's
// message never has an empty gap: "startup: not finished (waiting for the game scene)".
std::string InstalledGame::StartupWait() const {
    const std::string wait = _composition->StartupWait();
    return wait.empty() ? std::string("the game scene") : wait;
}

int InstalledGame::CurrentLevel() const { return _composition->CurrentLevel(); }

int InstalledGame::Coins() const { return _composition->Coins(); }

} // namespace stopgo::app
