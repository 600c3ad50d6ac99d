/*
 * Runs save, sign-in, synchronisation and scene load as nested callbacks, each step starting when
 * the one before it has called back. The busy flag is set before the first step and cleared in the
 * innermost callback, so a second request in between returns at once. The plain reload takes no
 * part in that flag and shares just the overlay step.
 */
#include "frame/connectivity/LateAuthRestartService.h"

#include "frame/connectivity/SceneLoadService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/services/ILoadingOverlayService.h"
#include "platform/core/Log.h"

namespace stopgo::frame {

LateAuthRestartService::LateAuthRestartService(IPlatformAuthService& platformAuthService,
                                               SaveLoadCoordinator& saveLoadCoordinator,
                                               SceneLoadService& sceneLoadService,
                                               ILoadingOverlayService& loadingOverlayService)
    : _platformAuthService(platformAuthService), _saveLoadCoordinator(saveLoadCoordinator),
      _sceneLoadService(sceneLoadService), _loadingOverlayService(loadingOverlayService) {}

LateAuthRestartService::~LateAuthRestartService() = default;

void LateAuthRestartService::ManuallyAuthenticateAndRestart() {
    if (_isRestarting) {
        return;
    }
    _isRestarting = true;
    ShowOverlayKeepingAPendingHide();
    // The callbacks hold a weak copy next to this: when the service is destroyed the copy expires,
    // and a late answer returns before it touches a member.
    std::weak_ptr<bool> alive = _alive;
    // The record as it stands goes out first, so the synchronisation compares today's progress.
    _saveLoadCoordinator.ForceSave([this, alive] {
        if (alive.expired()) {
            return;
        }
        _platformAuthService.ManuallyAuthenticate([this, alive] {
            if (alive.expired()) {
                return;
            }
            // Only logged: control goes on to the synchronisation, so a failed sign-in still
            // reaches the callback that clears the flag.
            if (!_platformAuthService.IsAuthenticated()) {
                platform::Log::Warning("[LateAuthRestartService] the sign-in did not succeed; the record is "
                                       "synchronised as for a signed-out player");
            }
            _saveLoadCoordinator.Synchronize([this, alive] {
                if (alive.expired()) {
                    return;
                }
                // Cleared before the load is queued, so the restart counts as over from here on.
                _isRestarting = false;
                _sceneLoadService.LoadGameSceneAsync();
            });
        });
    });
}

void LateAuthRestartService::ReloadGameSceneBehindOverlay() {
    ShowOverlayKeepingAPendingHide();
    _sceneLoadService.LoadGameSceneAsync();
}

void LateAuthRestartService::ShowOverlayKeepingAPendingHide() {
    if (_loadingOverlayService.IsOverlayHidden()) {
        _loadingOverlayService.ShowOverlay();
    }
}

} // namespace stopgo::frame
