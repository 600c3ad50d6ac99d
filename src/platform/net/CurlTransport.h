#pragma once

#include "platform/net/IHttpTransport.h"

#include <filesystem>
#include <memory>

namespace stopgo::platform {

// The real transport: libcurl's multi interface, moved on by Poll without blocking (its threaded
// resolver keeps name look-ups off the frame). Certificates and host names are always verified;
// only https is spoken, redirects included.
class CurlTransport final : public IHttpTransport {
public:
    // A non-empty trustedAuthorities file (PEM) replaces the system's certificate authorities:
    // a pinned or test authority. Verification stays on either way.
    explicit CurlTransport(std::filesystem::path trustedAuthorities = {});
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Begin(std::uint64_t id, const HttpRequest& request) override;
    void Cancel(std::uint64_t id) override;
    void Poll(std::vector<Finished>& out) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace stopgo::platform
