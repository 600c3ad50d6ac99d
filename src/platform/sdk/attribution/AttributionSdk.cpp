/*
 * Records what an attribution service would be told, as events in the analytics sink marked with
 * this SDK's name. The setters and InitSdk store what the start event will report, StartSdk queues
 * that event, and Tick, hooked into the engine's input phase, writes it and marks the SDK as
 * started. Ad revenue is written at once and does not wait for the start. None of it passes
 * through the collection switch of AnalyticsSdk.
 */
#include "platform/sdk/attribution/AttributionSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/identity/IdMask.h"

namespace stopgo::platform {

namespace {
struct AttributionSettings {
    int latencyFrames = 1;
    bool neverStarts = false;

    template <class V> void Fields(V& v) {
        v("latencyFrames", latencyFrames);
        v("neverStarts", neverStarts);
    }
};

struct SdkState {
    AnswerQueue answers;
    std::string customerUserId;
    // Only whether a key was given is remembered, which is all the start event needs to say "set"
    // or "missing".
    bool hasDevKey = false;
    bool started = false;
};

SdkState& State() {
    static SdkState state;
    static StaticResetHook hook{[] { State() = SdkState{}; }};
    return state;
}
} // namespace

namespace {
// The stand-in answers at the start of a frame, as the real SDK calls back on the main thread.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 60, &AttributionSdk::Tick);
} // namespace

void AttributionSdk::Tick() {
    State().answers.Tick();
}

std::size_t AttributionSdk::PendingAnswers() {
    return State().answers.Pending();
}

void AttributionSdk::SetCustomerUserId(std::string_view id) {
    State().customerUserId = std::string(id);
}

void AttributionSdk::SetIsDebug(bool debug) {
    Log::Info(std::string("[Attribution] debug ") + (debug ? "on" : "off"));
}

void AttributionSdk::InitSdk(std::string_view devKey, std::string_view appId) {
    State().hasDevKey = !devKey.empty();
    if (devKey.empty()) {
        Log::Warning("[Attribution] initialised without a developer key");
    }
    Log::Info("[Attribution] initialised" + (appId.empty() ? std::string() : ", app id set"));
}

void AttributionSdk::StartSdk() {
    // The same name serves as the settings section and as the mark on the sink's lines. The
    // section is read at each call, so an edit applies to the next start.
    const auto settings = DevSettings::Read<AttributionSettings>(kSdkName);
    if (settings.neverStarts) {
        return;
    }
    // The user id and the key flag are read when the answer runs, so an id set after StartSdk but
    // before that Tick is still reported. Each call queues its own start event.
    State().answers.Post(settings.latencyFrames, [] {
        auto& state = State();
        state.started = true;
        AnalyticsEventSink::WriteEvent(kSdkName, "start",
                                       {{"customer_user_id", IdMask::Mask(state.customerUserId)},
                                        {"dev_key", state.hasDevKey ? "set" : "missing"}});
    });
}

bool AttributionSdk::IsStarted() {
    return State().started;
}

void AttributionSdk::UpdateServerUninstallToken(std::string_view token) {
    // Logs the length in place of the token itself.
    Log::Info(std::string("[Attribution] uninstall token received (") + std::to_string(token.size()) +
              " characters)");
}

void AttributionSdk::LogAdRevenue(std::string_view monetizationNetwork, std::string_view mediationNetwork,
                                  std::string_view currency, double revenue,
                                  const std::vector<std::pair<std::string, std::string>>& extras) {
    std::vector<AnalyticsParameter> params{{"monetization_network", std::string(monetizationNetwork)},
                                           {"mediation_network", std::string(mediationNetwork)},
                                           {"currency", std::string(currency)},
                                           {"revenue", revenue}};
    for (const auto& [key, value] : extras) {
        // Extras follow the four fixed parameters in the order given. One that repeats a fixed
        // name, such as "currency", replaces that value in the written record.
        params.emplace_back(key, value);
    }
    AnalyticsEventSink::WriteEvent(kSdkName, "ad_revenue", params);
}

} // namespace stopgo::platform
