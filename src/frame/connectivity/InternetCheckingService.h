#pragma once

#include "frame/connectivity/IInternetCheckingService.h"
#include "platform/di/IDisposable.h"
#include "platform/net/NetworkReachability.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"

namespace stopgo::frame {

class IWaitingScreenService;

// Follows the device's reachability from start-up on, every 3 s of real time (so it keeps looking
// while the waiting screen holds the time scale at 0), and covers the game with the waiting screen
// while the network is unreachable. A drop shorter than one interval goes unnoticed. No request is
// ever sent: reachability is what the device reports.
class InternetCheckingService final : public IInternetCheckingService, public platform::di::IDisposable {
public:
    static constexpr bool AllowCarrierDataNetwork = true;
    static constexpr float kRetryAfterSeconds = 3.f; // real time

    explicit InternetCheckingService(IWaitingScreenService& waitingScreenService);

    // Reads the reachability, shows or hides the waiting screen to match, then (re)starts polling.
    void StartChecking() override;
    bool InternetAvailable() const override { return _internetAvailable; }
    // Ends the polling.
    void Dispose() override;

    bool IsChecking() const { return _routines.IsRunning(_polling); }

    // Whether a device reporting that reachability counts as online.
    static bool IsAvailable(platform::NetworkReachability reachability);

private:
    static platform::Routine Poll(InternetCheckingService* self);
    void ShowOrHideWaitingScreen();

    IWaitingScreenService& _waitingScreenService;
    bool _internetAvailable = false;
    platform::RoutineRunner _routines{"InternetCheckingService"};
    platform::RoutineHandle _polling;
};

} // namespace stopgo::frame
