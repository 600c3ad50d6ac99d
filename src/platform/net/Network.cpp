/*
 * Keeps a table of HTTPS GETs from the call that starts them to the callback that ends them.
 * HttpGet files each request, either handed to the transport or already holding a failure. Tick
 * then polls the transport, turns finished, late and cut-off transfers into stored answers, and
 * runs the callbacks, so HttpGet never calls back into its caller. The table, the transport and
 * the reachability last read share one static state without a lock, so calls must stay on one
 * thread.
 */
#include "platform/net/Network.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/NetworkSettings.h"
#include "platform/sdk/dev/DevSettings.h"

#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stopgo::platform {

namespace {
// One request between HttpGet and its callback. It is either in the transport or holds an answer,
// not both: inTransport is cleared before answer is set.
struct PendingRequest {
    double deadline = 0.0; // real time since start-up
    float timeoutSeconds = 0.f;
    Network::Callback callback;
    bool inTransport = false;
    std::optional<HttpResponse> answer; // set: delivered by the next Tick
};

struct NetworkState {
    std::unique_ptr<IHttpTransport> transport;       // libcurl, made on first use
    std::map<HttpRequestId, PendingRequest> pending; // by id, so answers run in request order
    std::uint64_t settingsRevision = 0;              // DevSettings revisions start at 1
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<IHttpTransport::Finished> finished;
};

// Outside the state, so an id from before a reset never aborts a newer request.
HttpRequestId g_nextId = 1;

NetworkState& State() {
    static NetworkState state;
    // Registered on the first call. The reset drops pending callbacks unrun, and the zero
    // settingsRevision makes the settings be read again.
    static StaticResetHook hook{[] { State() = NetworkState{}; }};
    return state;
}

IHttpTransport& Transport(NetworkState& state) {
    if (!state.transport) {
        state.transport = std::make_unique<CurlTransport>();
    }
    return *state.transport;
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// Does nothing while the revision is unchanged, so the section is not read on every call and a bad
// via is logged once per revision.
void ReadSettings(NetworkState& state) {
    const std::uint64_t revision = DevSettings::Revision();
    if (revision == state.settingsRevision) {
        return;
    }
    state.settingsRevision = revision;
    const auto settings = DevSettings::Read<NetworkSettings>("network");
    if (!settings.reachable) {
        state.reachability = NetworkReachability::NotReachable;
    } else if (settings.via == "carrier") {
        state.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else {
        if (settings.via != "wifi") {
            Log::Error("[Network] " + std::string(DevSettings::kFileName) + ": network.via \"" +
                       settings.via + "\" is neither \"wifi\" nor \"carrier\"; using wifi");
        }
        state.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
}

// A transport's answer, held to the body cap whatever the transport did.
HttpResponse Checked(HttpResponse response) {
    if (response.body.size() > Network::kMaxBodyBytes) {
        return Failure("the answer is larger than " + std::to_string(Network::kMaxBodyBytes) + " bytes");
    }
    return response;
}

// Ends every transfer still in the transport with error (the network went away, the transport changed).
void FailTransfers(NetworkState& state, const std::string& error) {
    // Entries stay in the table with their failure, for Tick to deliver. Clearing inTransport
    // keeps a later time-out or Abort from cancelling the same id again.
    for (auto& [id, request] : state.pending) {
        if (request.inTransport) {
            state.transport->Cancel(id);
            request.inTransport = false;
            request.answer = Failure(error);
        }
    }
}

void MoveTransfersOn(NetworkState& state) {
    state.finished.clear();
    state.transport->Poll(state.finished);
    for (auto& finished : state.finished) {
        const auto it = state.pending.find(finished.id);
        // An answer for an id that was aborted or already has an answer is dropped.
        if (it != state.pending.end() && it->second.inTransport) {
            it->second.inTransport = false;
            it->second.answer = Checked(std::move(finished.response));
        }
    }
    // Deadlines come after the answers, so a transfer that finished in this poll counts even when
    // it is late. A 5 s request started at 12.0 has its deadline at 17.0 and, if unanswered, fails
    // in the first Tick from then on.
    const double now = Time::RealTimeSinceStartup();
    for (auto& [id, request] : state.pending) {
        if (request.inTransport && now >= request.deadline) {
            state.transport->Cancel(id);
            request.inTransport = false;
            request.answer =
                Failure("timed out after " + NumberText::FormatFloat(request.timeoutSeconds) + " s");
        }
    }
}

bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = url[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

NetworkReachability Network::Reachability() {
    DevSettings::Refresh();
    auto& state = State();
    ReadSettings(state);
    return state.reachability;
}

bool Network::IsReachable() {
    return Reachability() != NetworkReachability::NotReachable;
}

HttpRequestId Network::HttpGet(std::string_view url, float timeoutSeconds, Callback callback) {
    const HttpRequestId id = g_nextId++;
    PendingRequest request;
    request.callback = std::move(callback);
    request.timeoutSeconds = timeoutSeconds;
    if (!IsHttpsUrl(url)) {
        Log::Error("[Network] refused a request that is not https://: " + std::string(url));
        request.answer = Failure("only https:// URLs are allowed");
    } else if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.f) {
        Log::Error("[Network] refused a request with a time-out of " +
                   NumberText::FormatFloat(timeoutSeconds) + " s: " + std::string(url));
        request.answer = Failure("the time-out must be a positive number of seconds");
    } else if (!IsReachable()) {
        request.answer = Failure("the network is unreachable");
    } else {
        auto& state = State();
        Transport(state).Begin(id, HttpRequest{std::string(url), timeoutSeconds, kMaxBodyBytes});
        request.inTransport = true;
        request.deadline = Time::RealTimeSinceStartup() + timeoutSeconds;
    }
    // Filed after Begin, so an exception from the transport leaves no entry behind. A refused
    // request is filed too, since its callback must still run on the next Tick.
    State().pending.emplace(id, std::move(request));
    return id;
}

// Returns false from inside the request's own callback, because Tick removes the entry before
// calling it.
bool Network::Abort(HttpRequestId id) {
    auto& state = State();
    const auto it = state.pending.find(id);
    if (it == state.pending.end()) {
        return false;
    }
    if (it->second.inTransport) {
        state.transport->Cancel(id);
    }
    state.pending.erase(it);
    return true;
}

std::size_t Network::PendingCount() {
    return State().pending.size();
}

namespace {
// Answers reach game code at the start of a frame, before its updates.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 10, &Network::Tick);
} // namespace

void Network::Tick() {
    const bool reachable = IsReachable(); // also re-reads the developer settings when due
    auto& state = State();
    if (state.pending.empty()) {
        return;
    }
    // The transport may be null with requests waiting, when those were refused before one was made
    // or SetTransport cleared it.
    if (state.transport) {
        if (reachable) {
            MoveTransfersOn(state);
        } else {
            FailTransfers(state, "the network is unreachable");
        }
    }
    // Chosen before any callback runs, so requests those start wait for a later Tick.
    std::vector<HttpRequestId> due;
    for (const auto& [id, request] : state.pending) {
        if (request.answer) {
            due.push_back(id);
        }
    }
    for (const HttpRequestId id : due) {
        const auto it = state.pending.find(id);
        if (it == state.pending.end()) {
            continue; // aborted by an earlier callback
        }
        // Callback and answer are moved out and the entry erased before the call: the callback may
        // start or abort requests, which changes the map, and PendingCount must no longer count
        // this one.
        Callback callback = std::move(it->second.callback);
        const HttpResponse response = std::move(*it->second.answer);
        state.pending.erase(it);
        if (!callback) {
            continue;
        }
        try {
            callback(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Network] a request's callback threw: ") + e.what());
        } catch (...) {
            Log::Error("[Network] a request's callback threw");
        }
    }
}

void Network::SetTransport(std::unique_ptr<IHttpTransport> transport) {
    auto& state = State();
    // In-flight requests are failed while the old transport still exists, as Cancel needs it. With
    // null stored, the next HttpGet that passes its checks makes a CurlTransport.
    if (state.transport) {
        FailTransfers(state, "the transport was replaced");
    }
    state.transport = std::move(transport);
}

} // namespace stopgo::platform
