#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// The local header-bidding SDK: keeps what the game set up (it bids for nothing here) so a developer
// and the tests can see the start-up reached it. Class-level, one per process. Main thread only.
class HeaderBiddingSdk {
public:
    struct Setup {
        bool initialized = false;
        bool hasAppId = false; // the id itself is the publisher's and is never kept in clear
        bool testing = true;
        bool logging = true;
        bool geolocation = true;
        std::string mraidPolicy;
        std::string mediationNetwork;
        std::vector<std::string> mraidVersions;
    };

    static void Init(std::string_view appId);
    static void SetTesting(bool testing);
    static void SetLogging(bool logging);
    static void SetGeolocation(bool geolocation);
    static void SetCustomMraidPolicy();
    static void SetMediationNetwork(std::string_view network);
    static void SetSupportedMraidVersions(std::vector<std::string> versions);

    static const Setup& CurrentSetup();
};

} // namespace stopgo::platform
