#pragma once

#include "frame/connectivity/IInternetCheckingService.h"

namespace stopgo::frame {

// Reports the network reachable from the first check on; never shows the waiting screen.
class StandInInternetCheckingService final : public IInternetCheckingService {
public:
    void StartChecking() override { _internetAvailable = true; }
    bool InternetAvailable() const override { return _internetAvailable; }

private:
    bool _internetAvailable = false;
};

} // namespace stopgo::frame
