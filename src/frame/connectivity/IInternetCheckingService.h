#pragma once

namespace stopgo::frame {

// Watches the device's network reachability from start-up on.
class IInternetCheckingService {
public:
    virtual ~IInternetCheckingService() = default;
    // Called once by the start-up sequence: reads the reachability, then keeps following it.
    virtual void StartChecking() = 0;
    // The last known reachability; false until checking starts.
    virtual bool InternetAvailable() const = 0;
};

} // namespace stopgo::frame
