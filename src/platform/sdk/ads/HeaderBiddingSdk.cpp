/*
 * Answers bid requests locally with small JSON strings. Load only numbers, counts and queues a
 * request; Tick later empties the queue and calls one callback of each request, and Dispose takes
 * a request out before that. All of it works on one shared state, so the instance itself holds
 * nothing.
 */
#include "platform/sdk/ads/HeaderBiddingSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/sdk/ads/AdsSettings.h"
#include "platform/sdk/dev/DevSettings.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

namespace stopgo::platform {

namespace {

struct Request {
    int id = 0;
    IHeaderBiddingSdk::Kind kind = IHeaderBiddingSdk::Kind::Banner;
    int width = 0;
    int height = 0;
    IHeaderBiddingSdk::Success onSuccess;
    IHeaderBiddingSdk::Failure onFailure;
    bool refused = false; // no slot id: answered with an error
};

struct State {
    bool initialized = false;
    int nextId = 1;
    // Indexed by the numeric value of Kind, so a new kind needs a larger array as well as a case
    // in NameOf.
    std::array<int, 3> requests{};
    std::vector<Request> pending;
};

// The reset hook puts back a fresh state: ids start at 1 again and queued requests are dropped
// unanswered.
State& S() {
    static State state;
    static StaticResetHook reset{[] { state = State{}; }};
    return state;
}

const char* NameOf(IHeaderBiddingSdk::Kind kind) {
    switch (kind) {
    case IHeaderBiddingSdk::Kind::Banner:
        return "banner";
    case IHeaderBiddingSdk::Kind::Interstitial:
        return "interstitial";
    case IHeaderBiddingSdk::Kind::Video:
        return "video";
    }
    return "unknown";
}

} // namespace

HeaderBiddingSdk& HeaderBiddingSdk::Instance() {
    static HeaderBiddingSdk sdk;
    return sdk;
}

void HeaderBiddingSdk::Tick() {
    State& s = S();
    if (s.pending.empty()) {
        return;
    }
    // Read once per batch, so all requests answered in one Tick see the same setting.
    const bool fails = DevSettings::Read<AdsSettings>("ads").bidFails;
    // The queue is emptied before any callback runs. A callback may therefore call Load without
    // disturbing this loop, and its request waits for the next Tick.
    std::vector<Request> due = std::exchange(s.pending, {});
    for (Request& request : due) {
        const std::string kind = NameOf(request.kind);
        const std::string size = std::to_string(request.width) + "x" + std::to_string(request.height);
        try {
            // Initialization is checked when answering, not when asking: a Load made before
            // Initialize still gets a bid if Initialize comes before the Tick.
            if (fails || !s.initialized || request.refused) {
                if (request.onFailure) {
                    request.onFailure("{\"error\":\"no bid\",\"kind\":\"" + kind + "\"}");
                }
            } else if (request.onSuccess) {
                request.onSuccess("{\"bid\":\"local\",\"kind\":\"" + kind + "\",\"size\":\"" + size + "\"}");
            }
        } catch (const std::exception& e) {
            // Caught per request, so one throwing callback does not keep the rest of the batch
            // from its answers.
            Log::Error(std::string("[HeaderBidding] a bid callback threw: ") + e.what());
        }
    }
}

int HeaderBiddingSdk::Requests(Kind kind) {
    return S().requests[static_cast<std::size_t>(kind)];
}

bool HeaderBiddingSdk::IsInitialized() {
    return S().initialized;
}

void HeaderBiddingSdk::Initialize(std::string_view appId) {
    if (appId.empty()) {
        Log::Error("[HeaderBidding] initialised without an application id: every bid fails");
        return;
    }
    S().initialized = true;
}

// The id is returned before either callback can run, so the caller can store it first. Refused
// requests are numbered, counted and queued like the others and fail in Tick.
int HeaderBiddingSdk::Load(Kind kind, std::string_view slotId, int width, int height, Success onSuccess,
                           Failure onFailure) {
    State& s = S();
    const int id = s.nextId++;
    ++s.requests[static_cast<std::size_t>(kind)];
    if (slotId.empty()) {
        Log::Error(std::string("[HeaderBidding] a ") + NameOf(kind) + " request without a slot id fails");
    }
    // Only whether the slot id was empty is kept, so the caller's string need not outlive the
    // call.
    s.pending.push_back(
        {id, kind, width, height, std::move(onSuccess), std::move(onFailure), slotId.empty()});
    return id;
}

// A removed request gets neither callback; an id that is not queued changes nothing.
void HeaderBiddingSdk::Dispose(int requestId) {
    auto& pending = S().pending;
    std::erase_if(pending, [requestId](const Request& r) { return r.id == requestId; });
}

} // namespace stopgo::platform
