#pragma once

#include <memory>

namespace stopgo::frame {

class ILoadingOverlayService;
class IPlatformAuthService;
class SaveLoadCoordinator;
class SceneLoadService;

// A sign-in the player asks for after start-up (the settings popup's button): saves, signs in,
// synchronises the saved record again and reloads the game scene behind the loading overlay, so
// everything starts from the synchronised record. One restart at a time.
class LateAuthRestartService {
public:
    LateAuthRestartService(IPlatformAuthService& platformAuthService,
                           SaveLoadCoordinator& saveLoadCoordinator, SceneLoadService& sceneLoadService,
                           ILoadingOverlayService& loadingOverlayService);
    ~LateAuthRestartService();
    LateAuthRestartService(const LateAuthRestartService&) = delete;
    LateAuthRestartService& operator=(const LateAuthRestartService&) = delete;

    // Nothing while a restart runs. A failed sign-in still synchronises and reloads.
    void ManuallyAuthenticateAndRestart();
    bool IsRestarting() const { return _isRestarting; }

    // Covers the game with the loading overlay and reloads the game scene. An overlay that is still
    // on screen is left as it is: showing it again would drop the hide it is finishing, whose
    // callback the game is waiting for.
    void ReloadGameSceneBehindOverlay();

private:
    void ShowOverlayKeepingAPendingHide();

    IPlatformAuthService& _platformAuthService;
    SaveLoadCoordinator& _saveLoadCoordinator;
    SceneLoadService& _sceneLoadService;
    ILoadingOverlayService& _loadingOverlayService;
    bool _isRestarting = false;
    // The platform may answer after the service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace stopgo::frame
