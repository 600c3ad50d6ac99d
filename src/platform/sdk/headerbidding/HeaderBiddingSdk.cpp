#include "platform/sdk/headerbidding/HeaderBiddingSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace stopgo::platform {

namespace {
HeaderBiddingSdk::Setup& State() {
    static HeaderBiddingSdk::Setup state;
    static StaticResetHook hook{[] { State() = HeaderBiddingSdk::Setup{}; }};
    return state;
}
} // namespace

void HeaderBiddingSdk::Init(std::string_view appId) {
    State().initialized = true;
    State().hasAppId = !appId.empty();
    if (appId.empty()) {
        Log::Warning("[HeaderBidding] initialised without an application id");
    }
}
void HeaderBiddingSdk::SetTesting(bool testing) {
    State().testing = testing;
}
void HeaderBiddingSdk::SetLogging(bool logging) {
    State().logging = logging;
}
void HeaderBiddingSdk::SetGeolocation(bool geolocation) {
    State().geolocation = geolocation;
}
void HeaderBiddingSdk::SetCustomMraidPolicy() {
    State().mraidPolicy = "custom";
}
void HeaderBiddingSdk::SetMediationNetwork(std::string_view network) {
    State().mediationNetwork = std::string(network);
}
void HeaderBiddingSdk::SetSupportedMraidVersions(std::vector<std::string> versions) {
    State().mraidVersions = std::move(versions);
}
const HeaderBiddingSdk::Setup& HeaderBiddingSdk::CurrentSetup() {
    return State();
}

} // namespace stopgo::platform
