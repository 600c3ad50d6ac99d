#pragma once

#include <string>

namespace stopgo::platform {

// The end of one HTTP request. ok means the transfer completed with a 2xx status; otherwise error
// says why in a line (no connection, a certificate problem, time-out, "HTTP 404", ...), status is
// the server's status when one answered (0 when none did) and body what it sent.
struct HttpResponse {
    bool ok = false;
    int status = 0;
    std::string body;
    std::string error;
};

} // namespace stopgo::platform
