/*
 * Keeps prepared answers in _ready until Poll moves them out, and logs the calls for tests to
 * inspect.
 */
#include "FakeTransport.h"

#include <algorithm>

namespace stopgo::test {

void FakeTransport::Begin(std::uint64_t id, const platform::HttpRequest& request) {
    begun.emplace_back(id, request);
    if (finishAtOnce) {
        Finish(id, *finishAtOnce);
    }
}

void FakeTransport::Cancel(std::uint64_t id) {
    cancelled.push_back(id);
    // An answer already waiting is dropped too; one passed to Finish after the cancel is still
    // reported.
    std::erase_if(_ready, [id](const Finished& finished) { return finished.id == id; });
}

void FakeTransport::Poll(std::vector<Finished>& out) {
    ++polls;
    for (auto& finished : _ready) {
        out.push_back(std::move(finished));
    }
    _ready.clear();
}

void FakeTransport::Finish(std::uint64_t id, platform::HttpResponse response) {
    _ready.push_back({id, std::move(response)});
}

} // namespace stopgo::test
