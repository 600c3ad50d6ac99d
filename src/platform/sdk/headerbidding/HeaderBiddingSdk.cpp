/*
 * Queues bid requests and answers them in a batch from Tick, which is hooked into the engine's
 * input phase. Load hands out an id and puts the request with its callbacks on a pending list,
 * Dispose takes it off again by that id, and Tick empties the list and calls at most one callback
 * per request. The setters write to a shared Setup, from which Tick reads whether an application
 * id arrived. All of it lives in one function-local state, so the instance itself holds nothing.
 */
#include "platform/engine/Engine.h"
#include "platform/sdk/headerbidding/HeaderBiddingSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/sdk/ads/AdsSettings.h"
#include "platform/sdk/dev/DevSettings.h"

#include <array>
#include <exception>
#include <utility>

namespace stopgo::platform {

namespace {
// The stand-in answers at the start of a frame, as the real SDK calls back on the main thread.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 100, &HeaderBiddingSdk::Tick);
} // namespace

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
    HeaderBiddingSdk::Setup setup;
    int nextId = 1;
    // Indexed by the numeric value of Kind, so a fourth kind needs a larger array.
    std::array<int, 3> requests{};
    std::vector<Request> pending;
};

// The reset hook is registered on first use and assigns a fresh State, which drops pending
// requests unanswered and starts the ids at 1 again.
State& S() {
    static State state;
    static StaticResetHook hook{[] { state = State{}; }};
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

// An empty id still marks the SDK initialised, but hasAppId stays false and Tick then fails the
// requests; a later call with an id lifts that.
void HeaderBiddingSdk::Init(std::string_view appId) {
    S().setup.initialized = true;
    S().setup.hasAppId = !appId.empty();
    if (appId.empty()) {
        Log::Warning("[HeaderBidding] initialised without an application id");
    }
}
void HeaderBiddingSdk::SetTesting(bool testing) {
    S().setup.testing = testing;
}
void HeaderBiddingSdk::SetLogging(bool logging) {
    S().setup.logging = logging;
}
void HeaderBiddingSdk::SetGeolocation(bool geolocation) {
    S().setup.geolocation = geolocation;
}
void HeaderBiddingSdk::SetCustomMraidPolicy() {
    S().setup.mraidPolicy = "custom";
}
void HeaderBiddingSdk::SetMediationNetwork(std::string_view network) {
    S().setup.mediationNetwork = std::string(network);
}
void HeaderBiddingSdk::SetSupportedMraidVersions(std::vector<std::string> versions) {
    S().setup.mraidVersions = std::move(versions);
}
const HeaderBiddingSdk::Setup& HeaderBiddingSdk::CurrentSetup() {
    return S().setup;
}

HeaderBiddingSdk& HeaderBiddingSdk::Instance() {
    static HeaderBiddingSdk sdk;
    return sdk;
}

void HeaderBiddingSdk::Tick() {
    State& s = S();
    if (s.pending.empty()) {
        return;
    }
    const bool fails = DevSettings::Read<AdsSettings>("ads").bidFails;
    // Judged when answering, not when loading: a request made before Init can still get a bid if
    // Init runs before this Tick.
    const bool ready = s.setup.initialized && s.setup.hasAppId;
    // The list is moved out first, so a callback may call Load without disturbing this loop; its
    // new request waits for the next Tick.
    std::vector<Request> due = std::exchange(s.pending, {});
    for (Request& request : due) {
        const std::string kind = NameOf(request.kind);
        const std::string size = std::to_string(request.width) + "x" + std::to_string(request.height);
        try {
            if (fails || !ready || request.refused) {
                if (request.onFailure) {
                    request.onFailure("{\"error\":\"no bid\",\"kind\":\"" + kind + "\"}");
                }
            } else if (request.onSuccess) {
                // A 320 by 50 banner gets {"bid":"local","kind":"banner","size":"320x50"}.
                request.onSuccess("{\"bid\":\"local\",\"kind\":\"" + kind + "\",\"size\":\"" + size + "\"}");
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("[HeaderBidding] a bid callback threw: ") + e.what());
        }
    }
}

int HeaderBiddingSdk::Requests(Kind kind) {
    return S().requests[static_cast<std::size_t>(kind)];
}

int HeaderBiddingSdk::Load(Kind kind, std::string_view slotId, int width, int height, Success onSuccess,
                           Failure onFailure) {
    State& s = S();
    const int id = s.nextId++;
    ++s.requests[static_cast<std::size_t>(kind)];
    if (slotId.empty()) {
        Log::Error(std::string("[HeaderBidding] a ") + NameOf(kind) + " request without a slot id fails");
    }
    // A request without a slot id is queued too, so its failure also arrives from Tick and not
    // inside this call.
    s.pending.push_back(
        {id, kind, width, height, std::move(onSuccess), std::move(onFailure), slotId.empty()});
    return id;
}

void HeaderBiddingSdk::Dispose(int requestId) {
    std::erase_if(S().pending, [requestId](const Request& r) { return r.id == requestId; });
}

} // namespace stopgo::platform
