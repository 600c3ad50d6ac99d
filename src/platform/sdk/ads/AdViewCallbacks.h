#pragma once

#include <functional>
#include <string>

namespace stopgo::platform {

// What the mediation SDK reports about a banner or medium-rectangle unit (each refresh is a load).
struct AdViewCallbacks {
    std::function<void(const std::string& network)> loaded;
    std::function<void(int errorCode)> loadFailed;
    std::function<void()> clicked;
    std::function<void(double revenue)> revenuePaid;
    std::function<void()> expanded;
    std::function<void()> collapsed;
};

} // namespace stopgo::platform
