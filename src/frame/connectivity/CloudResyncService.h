#pragma once

#include "platform/di/IDisposable.h"
#include "platform/routine/RoutineRunner.h"

#include <memory>

namespace stopgo::frame {

class IInternetCheckingService;
class IPlatformAuthService;
class LateAuthRestartService;
class SaveLoadCoordinator;

// A run whose synchronisation could not load the cloud copy (offline, not signed in, no answer)
// would save locally only until the next start. When the network or the sign-in comes back, this
// saves the record and synchronises again by the usual rules (a newer cloud copy still wins, or the
// player is asked). When that installs other progress than the one being played, the game scene is
// reloaded behind the loading overlay so everything starts from it.
class CloudResyncService final : public platform::di::IDisposable {
public:
    CloudResyncService(IInternetCheckingService& internetCheckingService,
                       IPlatformAuthService& platformAuthService, SaveLoadCoordinator& saveLoadCoordinator,
                       LateAuthRestartService& lateAuthRestartService);
    void Dispose() override;

    bool IsResynchronizing() const { return _isResynchronizing; }

private:
    static platform::Routine Watch(CloudResyncService* self);
    // Called once a frame: notices the network or the sign-in coming back.
    void Look();
    void Resynchronize();

    IInternetCheckingService& _internetCheckingService;
    IPlatformAuthService& _platformAuthService;
    SaveLoadCoordinator& _saveLoadCoordinator;
    LateAuthRestartService& _lateAuthRestartService;
    bool _wasOnline = false;
    bool _wasSignedIn = false;
    bool _isResynchronizing = false;
    platform::RoutineRunner _routines{"CloudResyncService"};
    platform::RoutineHandle _watch;
    // The coordinator may call back after this service is gone (root services go in reverse order).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace stopgo::frame
