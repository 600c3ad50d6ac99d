/*
 * Looks once a frame for the network or the sign-in coming back and, if the last synchronisation
 * ended without the cloud, saves the record and synchronises again. The work runs as a chain of
 * callbacks: save, snapshot, synchronise, compare, and reload the scene only if the progress
 * differs. One flag spans the chain so that two never overlap.
 */
#include "frame/connectivity/CloudResyncService.h"

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/connectivity/LateAuthRestartService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/saveload/SaveLoadCoordinator.h"
#include "frame/state/GameValues.h"
#include "platform/core/Log.h"

#include <memory>
#include <string>
#include <utility>

namespace stopgo::frame {

namespace {
using Data::Progress::PlayerData;

// The progress itself: who saved it, and when, does not make it other progress.
PlayerData WithoutMetadata(PlayerData record) {
    // The record is taken by value, so clearing the metadata leaves the caller's data alone. The
    // same progress saved at another time then compares equal and causes no reload.
    record.Metadata = {};
    return record;
}
} // namespace

CloudResyncService::CloudResyncService(IInternetCheckingService& internetCheckingService,
                                       IPlatformAuthService& platformAuthService,
                                       SaveLoadCoordinator& saveLoadCoordinator,
                                       LateAuthRestartService& lateAuthRestartService)
    : _internetCheckingService(internetCheckingService), _platformAuthService(platformAuthService),
      _saveLoadCoordinator(saveLoadCoordinator), _lateAuthRestartService(lateAuthRestartService) {
    // Started in the body, when all members, including the runner and the alive token, are
    // initialised.
    _watch = _routines.Start(Watch(this));
}

void CloudResyncService::Dispose() {
    // Ends only the per-frame look; a save or synchronisation already requested still calls back.
    _routines.Stop(_watch);
}

platform::Routine CloudResyncService::Watch(CloudResyncService* self) {
    for (;;) {
        self->Look();
        co_await platform::NextFrame{};
    }
}

void CloudResyncService::Look() {
    const bool online = _internetCheckingService.InternetAvailable();
    const bool signedIn = _platformAuthService.IsAuthenticated();
    // Detects the change, not the state: offline then online gives true for one look, and staying
    // online gives false after that. The old values are updated before the checks below, so a
    // return that those checks turn away is not tried again in the next frame.
    const bool cameBack = (online && !_wasOnline) || (signedIn && !_wasSignedIn);
    _wasOnline = online;
    _wasSignedIn = signedIn;
    // Only after a synchronisation that ended without the cloud: the start-up's own one, a late
    // sign-in's restart and a running one already load the cloud themselves.
    if (!cameBack || _isResynchronizing || _lateAuthRestartService.IsRestarting() ||
        !_saveLoadCoordinator.IsSynchronized() || _saveLoadCoordinator.IsCloudLoaded()) {
        return;
    }
    Resynchronize();
}

void CloudResyncService::Resynchronize() {
    platform::Log::Info(std::string("[CloudResyncService] the ") +
                        (_platformAuthService.IsAuthenticated() ? "network or the sign-in" : "network") +
                        " is back: synchronising the saved record with the cloud again");
    // Stays set across both asynchronous steps and is cleared only in the last callback; until
    // then Look starts nothing.
    _isResynchronizing = true;
    // Written first, so the synchronisation weighs the progress of this run.
    std::weak_ptr<bool> alive = _alive;
    _saveLoadCoordinator.ForceSave([this, alive] {
        if (alive.expired()) {
            return;
        }
        // Copied before Synchronize, which may install another record; afterwards the progress
        // that was being played could no longer be compared.
        PlayerData played = WithoutMetadata(Data::GameValues::Data());
        _saveLoadCoordinator.Synchronize([this, alive, played = std::move(played)] {
            if (alive.expired()) {
                return;
            }
            _isResynchronizing = false;
            if (WithoutMetadata(Data::GameValues::Data()) == played) {
                return;
            }
            platform::Log::Info("[CloudResyncService] the synchronised record holds other progress; the game "
                                "scene starts again from it");
            _lateAuthRestartService.ReloadGameSceneBehindOverlay();
        });
    });
}

} // namespace stopgo::frame
