#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The second ad network's header-bidding SDK: a bid request per ad slot whose response (or error)
// rides along with a mediation load. Answers come on a later frame, on the main thread.
class IHeaderBiddingSdk {
public:
    enum class Kind { Banner, Interstitial, Video };
    using Success = std::function<void(const std::string& response)>;
    using Failure = std::function<void(const std::string& error)>;

    virtual ~IHeaderBiddingSdk() = default;

    virtual void Initialize(std::string_view appId) = 0;
    // Makes a request for the slot and loads it; the id names it for Dispose. Exactly one of the
    // callbacks runs, unless the request is disposed first.
    virtual int Load(Kind kind, std::string_view slotId, int width, int height, Success onSuccess,
                     Failure onFailure) = 0;
    // Drops a request; its answer, if still due, is not delivered.
    virtual void Dispose(int requestId) = 0;
};

} // namespace stopgo::platform
