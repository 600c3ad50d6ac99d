#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/net/IHttpTransport.h"
#include "platform/net/NetworkReachability.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace stopgo::platform {

using HttpRequestId = std::uint64_t;

// The device's network: reachability, from the "network" section of the developer settings (see
// NetworkSettings), and HTTPS GET. Answers are delivered by Tick on the main thread, never inside
// the call that asked: a refused or offline request fails on the next Tick, a transfer when it
// ends. Main thread only.
class Network {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // A longer answer fails its request.
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;

    static NetworkReachability Reachability();
    // Reachable through mobile data or a local-area network.
    static bool IsReachable();

    // Starts a GET of url. Only https:// URLs are sent (with the certificate checked as usual);
    // anything else, a time-out that is not positive, or an unreachable network fails on the next
    // Tick. A transfer still running timeoutSeconds of real time after the call fails with
    // "timed out". Returns the id Abort takes; ids are never 0 and never reused.
    static HttpRequestId HttpGet(std::string_view url, float timeoutSeconds, Callback callback);
    // Stops a request whose callback has not run; it then never runs. False for an unknown id.
    static bool Abort(HttpRequestId id);
    // Requests whose callback has not run yet.
    static std::size_t PendingCount();

    // Once a frame (the lead's frame calls it): re-reads the developer settings when due, moves
    // the transfers on and runs the callbacks of the requests that ended. Requests in flight when
    // the network becomes unreachable fail. Callbacks may start or abort requests; one started
    // there is answered on a later Tick at the earliest.
    static void Tick();

    // Replaces the transport (tests); nullptr returns to libcurl. Requests in flight on the old one
    // fail on the next Tick.
    static void SetTransport(std::unique_ptr<IHttpTransport> transport);
};

} // namespace stopgo::platform
