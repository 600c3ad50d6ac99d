#pragma once

#include "platform/net/IHttpTransport.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace stopgo::test {

// A transport that records what Network asks of it; a test finishes requests by hand, or has
// every request finish at once (reported by the next Poll).
class FakeTransport final : public platform::IHttpTransport {
public:
    void Begin(std::uint64_t id, const platform::HttpRequest& request) override;
    void Cancel(std::uint64_t id) override;
    void Poll(std::vector<Finished>& out) override;

    // The answer the next Poll reports for id.
    void Finish(std::uint64_t id, platform::HttpResponse response);

    std::vector<std::pair<std::uint64_t, platform::HttpRequest>> begun;
    std::vector<std::uint64_t> cancelled;
    std::optional<platform::HttpResponse> finishAtOnce; // set: every request ends with this
    int polls = 0;

private:
    std::vector<Finished> _ready;
};

} // namespace stopgo::test
