#pragma once

#include <functional>
#include <string>

namespace stopgo::platform {

// What the mediation SDK reports about an interstitial or rewarded unit, on the main thread and on a
// later frame than the call that caused it. Empty members are not called.
struct FullscreenAdCallbacks {
    std::function<void(const std::string& network)> loaded;
    std::function<void(int errorCode)> loadFailed;
    std::function<void(const std::string& network)> displayed;
    std::function<void(int errorCode)> displayFailed;
    std::function<void()> clicked;
    std::function<void()> hidden;         // closed by the viewer
    std::function<void()> receivedReward; // rewarded only; always before hidden
    std::function<void(double revenue)> revenuePaid;
};

} // namespace stopgo::platform
