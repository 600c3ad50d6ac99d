#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <cstdint>
#include <vector>

namespace stopgo::platform {

// What moves Network's requests over the wire: libcurl by default, a fake in tests. Polled once a
// frame on the main thread; nothing here calls back.
class IHttpTransport {
public:
    struct Finished {
        std::uint64_t id = 0;
        HttpResponse response;
    };

    virtual ~IHttpTransport() = default;

    // Starts a GET that a later Poll reports under id. Must not block.
    virtual void Begin(std::uint64_t id, const HttpRequest& request) = 0;
    // Drops a request that has not been reported yet; Poll never reports it.
    virtual void Cancel(std::uint64_t id) = 0;
    // Moves the transfers on without blocking and appends those that ended to out.
    virtual void Poll(std::vector<Finished>& out) = 0;
};

} // namespace stopgo::platform
