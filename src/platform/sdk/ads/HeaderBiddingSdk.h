#pragma once

#include "platform/sdk/ads/IHeaderBiddingSdk.h"

namespace stopgo::platform {

// The local header-bidding network: every request answers on the next Tick with a bid, or with an
// error when the "ads" developer settings say "bidFails". Class-level state; main thread only.
class HeaderBiddingSdk final : public IHeaderBiddingSdk {
public:
    static HeaderBiddingSdk& Instance();
    static void Tick();
    // Requests made so far, per kind (a test's view of the traffic).
    static int Requests(Kind kind);
    static bool IsInitialized();

    void Initialize(std::string_view appId) override;
    int Load(Kind kind, std::string_view slotId, int width, int height, Success onSuccess,
             Failure onFailure) override;
    void Dispose(int requestId) override;
};

} // namespace stopgo::platform
