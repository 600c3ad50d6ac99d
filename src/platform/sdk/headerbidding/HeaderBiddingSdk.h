#pragma once

#include "platform/sdk/headerbidding/IHeaderBiddingSdk.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// The local header-bidding SDK: keeps what the game set up, so a developer and the tests can see the
// start-up reached it, and answers every bid request on the next Tick with a bid, or with an error
// when the "ads" developer settings say "bidFails" or it was never initialised with an application
// id. Class-level, one per process. Main thread only.
class HeaderBiddingSdk final : public IHeaderBiddingSdk {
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

    // The bid requests' face, for the ads service.
    static HeaderBiddingSdk& Instance();
    // Once a frame (the engine's frame calls it): answers the requests made before this frame.
    static void Tick();
    // Requests made so far, per kind (a test's view of the traffic).
    static int Requests(Kind kind);

    void Initialize(std::string_view appId) override { Init(appId); }
    int Load(Kind kind, std::string_view slotId, int width, int height, Success onSuccess,
             Failure onFailure) override;
    void Dispose(int requestId) override;
};

} // namespace stopgo::platform
