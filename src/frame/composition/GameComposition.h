#pragma once

#include "platform/di/Scope.h"
#include "platform/rx/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace stopgo::platform {
class Engine;
class Scene;
} // namespace stopgo::platform

namespace stopgo::frame {

// The one place that knows every concrete service: composes the application-wide root scope and,
// with each load of the game scene, the game-scene scope. Services that later layers provide are
// stand-ins for now. One composition per process (it owns the "Game" scene's builder).
class GameComposition {
public:
    static constexpr const char* kGameSceneName = "Game";

    // What the layers above the frame add to the two scopes and the game scene; the composition calls
    // each at its place in the registration order. An empty hook leaves the frame's own default.
    struct LayerHooks {
        // The overlays and the connectivity watch with its waiting screen; default: the stand-ins.
        std::function<void(platform::di::Scope& root)> registerLoadingOverlay;
        std::function<void(platform::di::Scope& root)> registerConnectivity;
        // The games-platform services (sign-in, achievements, cloud save); default: the Null ones.
        std::function<void(platform::di::Scope& root)> registerPlatformServices;
        // The save-conflict overlay; default: a choice that waits until something answers it.
        std::function<void(platform::di::Scope& root)> registerSaveConflictOverlay;
        // The analytics service and the SDK start; default: stand-ins that start nothing.
        std::function<void(platform::di::Scope& root)> registerSdkServices;
        // The consent package's flow (IUserConsentManager); default: a flow with nothing to ask.
        std::function<void(platform::di::Scope& root)> registerConsent;
        // The ads service (IAdsService); default: the stand-in that reports no ad loaded.
        std::function<void(platform::di::Scope& root)> registerAds;
        // Game-scene services of gameplay, features and UI, after the frame's own.
        std::function<void(platform::di::Scope& game)> registerGameServices;
        // Scene objects of the upper layers (the game manager, the level, the UI roots).
        std::function<void(platform::Scene& scene)> buildGameScene;
    };

    explicit GameComposition(LayerHooks hooks = {}); // the root scope, registered but not yet built
    ~GameComposition(); // destroys the game scene first, then the root services
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    // Hooks the per-frame dispatch into the engine, builds the root scope, registers the game scene
    // and queues its load (applied at the end of the next frame).
    void Install(platform::Engine& engine);

    // Whether the first start-up has reached the moment the loading overlay hid (the lobby is up).
    bool IsStartupFinished() const { return _startupFinishedFrame >= 0; }
    // Time::FrameCount() of the frame in which that happened; -1 before.
    std::int64_t StartupFinishedFrame() const { return _startupFinishedFrame; }
    // What an unfinished start-up waits for, for the runner's report.
    std::string StartupWait() const;

    // The player's current normal level (0-based, GameValues.CurrentLevel) and coin balance, 0 before
    // the start-up has installed a record; for the runner's exit line.
    int CurrentLevel() const;
    int Coins() const;

    platform::di::Scope& RootScope() { return *_rootScope; }

private:
    void RegisterRootServices();
    void RegisterGameServices(platform::di::Scope& gameScope);
    void BuildGameScene(platform::Scene& scene);
    void OnShowRainbowPathRoot(bool show);

    LayerHooks _hooks;
    std::unique_ptr<platform::di::Scope> _rootScope;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // the scene builder outlives nothing
    platform::Subscription _startupWatch;
    std::int64_t _startupFinishedFrame = -1;
};

} // namespace stopgo::frame
