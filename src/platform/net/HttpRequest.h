#pragma once

#include <cstddef>
#include <string>

namespace stopgo::platform {

// One GET as a transport receives it: Network has already checked the URL is https:// and the
// time-out positive.
struct HttpRequest {
    std::string url;
    float timeoutSeconds = 0.f;   // the whole transfer, connection included
    std::size_t maxBodyBytes = 0; // a longer answer fails the request
};

} // namespace stopgo::platform
