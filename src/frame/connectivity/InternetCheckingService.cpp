/*
 * Polls the device's reachability and keeps the waiting screen in step with it. StartChecking
 * takes the first reading at once, then a routine repeats it and acts only on a change.
 */
#include "frame/connectivity/InternetCheckingService.h"

#include "frame/connectivity/IWaitingScreenService.h"
#include "platform/net/Network.h"

namespace stopgo::frame {

using platform::NetworkReachability;

InternetCheckingService::InternetCheckingService(IWaitingScreenService& waitingScreenService)
    : _waitingScreenService(waitingScreenService) {}

bool InternetCheckingService::IsAvailable(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        // Whether mobile data counts as online is decided by this one constant.
        return AllowCarrierDataNetwork;
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return true;
    case NetworkReachability::NotReachable:
        break;
    }
    return false;
}

void InternetCheckingService::StartChecking() {
    _internetAvailable = IsAvailable(platform::Network::Reachability());
    ShowOrHideWaitingScreen();
    // Without this, a second call would leave two polling loops running.
    _routines.Stop(_polling);
    _polling = _routines.Start(Poll(this));
}

void InternetCheckingService::Dispose() {
    _routines.Stop(_polling);
}

void InternetCheckingService::ShowOrHideWaitingScreen() {
    if (_internetAvailable) {
        _waitingScreenService.HideScreen();
    } else {
        _waitingScreenService.ShowScreen();
    }
}

platform::Routine InternetCheckingService::Poll(InternetCheckingService* self) {
    for (;;) {
        const bool available = IsAvailable(platform::Network::Reachability());
        if (available != self->_internetAvailable) {
            self->_internetAvailable = available;
            self->ShowOrHideWaitingScreen();
        }
        // Waits in real time because the waiting screen stops game time; a wait in game time would
        // not end while offline, and the screen would stay up.
        co_await platform::RealSeconds{kRetryAfterSeconds};
    }
}

} // namespace stopgo::frame
