/*
 * Brings up remote configuration as a chain of SDK answers. Load requests the dependency check,
 * whose answer starts a routine; the routine sends the fetch settings and the defaults, waiting
 * for each, and then fetches. OnFetchComplete activates what was fetched and passes it to the
 * remote configuration. The outcome goes to the static RemoteConfigFetchState, as failed or
 * completed, where the start-up wait reads it. Answers that use this loader check a weak reference
 * to _alive first.
 */
#include "integration/sdkloading/RemoteConfigLoader.h"

#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "frame/remoteconfig/RemoteConfigProvider.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "integration/sdkloading/AnalyticsRemoteConfigBackend.h"
#include "platform/core/Log.h"
#include "platform/sdk/attribution/AttributionSdk.h"

#include <stdexcept>

namespace stopgo::integration {

namespace {
using frame::RemoteConfigFetchState;
using platform::AnalyticsSdk;

void Add(std::map<std::string, AnalyticsSdk::DefaultValue>& defaults, const std::string& name,
         AnalyticsSdk::DefaultValue value) {
    // emplace leaves an existing entry alone and returns false in second. The map is shared by the
    // boolean, number and string lists, so a name used once as a boolean and once as a number
    // throws too.
    if (!defaults.emplace(name, std::move(value)).second) {
        throw std::invalid_argument("the remote default \"" + name + "\" is defined twice");
    }
}
} // namespace

RemoteConfigLoader::RemoteConfigLoader(frame::IStaticDataService& staticDataService,
                                       frame::RemoteConfigProvider& remoteConfig)
    : _staticDataService(staticDataService), _remoteConfig(remoteConfig) {}

// Members are destroyed in reverse order, so _routines, declared last, goes first, while the
// fields its routine uses still exist. Keep it last.
RemoteConfigLoader::~RemoteConfigLoader() = default;

bool RemoteConfigLoader::IsRemoteConfigFetchCompleted() {
    return RemoteConfigFetchState::IsRemoteConfigFetchCompleted();
}

bool RemoteConfigLoader::IsRemoteConfigFetchFailed() {
    return RemoteConfigFetchState::IsRemoteConfigFetchFailed();
}

platform::Subscription RemoteConfigLoader::OnRemoteConfigFetchCompleted(std::function<void()> handler) {
    return RemoteConfigFetchState::SubscribeFetchCompleted(std::move(handler));
}

void RemoteConfigLoader::Load() {
    platform::Log::Info(
        "<color=#EEC5E3>[SDKLoader] starting the analytics and remote-configuration SDK</color>");
    // Subscribed before the dependency check, so a token that arrives during the check is passed
    // on. The handler captures nothing and needs no _alive test; the subscription is held in a
    // member for the loader's lifetime.
    _tokenSubscription = AnalyticsSdk::SubscribeTokenReceived(
        [](const std::string& token) { platform::AttributionSdk::UpdateServerUninstallToken(token); });
    AnalyticsSdk::CheckAndFixDependencies(
        [this, alive = std::weak_ptr<bool>(_alive)](AnalyticsSdk::DependencyStatus) {
            if (alive.expired()) {
                return;
            }
            // The SDK's own status is not examined: it works, degraded, either way.
            AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
            LoadRemoteConfig();
        });
}

void RemoteConfigLoader::LoadRemoteConfig() {
    platform::Log::Info("<color=#EEC5E3> REMOTE CONFIG INITIALISATION </color>");
    // The values are kept as the loader's own copy because the routine reads them after waiting
    // for the SDK, possibly frames later.
    _remoteConfigValues = _staticDataService.SettingsStaticData().RemoteConfigValues;
    _routines.Start(InitializeRemoteConfigAsync());
}

void RemoteConfigLoader::FillDefaults(const frame::RemoteConfigValues& values,
                                      std::map<std::string, AnalyticsSdk::DefaultValue>& defaults) {
    for (const auto& record : values.DefaultBooleanValues) {
        Add(defaults, record.Name, record.Value);
    }
    for (const auto& record : values.DefaultNumberValues) {
        Add(defaults, record.Name, record.Value);
    }
    for (const auto& record : values.DefaultStringValues) {
        Add(defaults, record.Name, record.DefaultText());
    }
}

platform::Routine RemoteConfigLoader::InitializeRemoteConfigAsync() {
    // Shared with the SDK's answers, which may come after this routine was stopped.
    auto settingsSet = std::make_shared<bool>(false);
    // The answer writes to a shared flag and not to a local of the coroutine, whose frame may be
    // gone by then.
    AnalyticsSdk::SetConfigSettings(kFetchTimeoutMs, kMinimumFetchIntervalMs,
                                    [settingsSet] { *settingsSet = true; });
    // Tested before the first wait: if the SDK has already answered, no frame is spent here.
    // Otherwise the flag is looked at once per frame.
    while (!*settingsSet) {
        co_await platform::NextFrame{};
    }

    std::map<std::string, AnalyticsSdk::DefaultValue> defaults;
    // Catches the std::invalid_argument that Add throws for a duplicate name. The defaults are
    // then not sent at all, not even those gathered before the duplicate.
    try {
        FillDefaults(_remoteConfigValues, defaults);
    } catch (const std::exception& e) {
        // Reported and marked failed, so the start-up goes on at once with the asset's defaults
        // instead of waiting out its time-out for a fetch that will never come.
        platform::Log::Error(std::string("[RemoteConfig] cannot set the defaults: ") + e.what() +
                             "; the remote values stay the defaults for this run");
        RemoteConfigFetchState::FailFetch();
        co_return;
    }
    auto defaultsSet = std::make_shared<bool>(false);
    AnalyticsSdk::SetDefaults(std::move(defaults), [defaultsSet] { *defaultsSet = true; });
    // The fetch must wait for this flag, so that the defaults are in place before fetched values
    // can be activated over them.
    while (!*defaultsSet) {
        co_await platform::NextFrame{};
    }

    // The routine ends with this call and the rest runs from the SDK's answer, so the lambda needs
    // the _alive test before it uses this.
    AnalyticsSdk::Fetch(0, [this, alive = std::weak_ptr<bool>(_alive)](bool completed) {
        if (!alive.expired()) {
            OnFetchComplete(completed);
        }
    });
}

void RemoteConfigLoader::OnFetchComplete(bool completed) {
    // Both conditions are needed: a fetch can be reported as completed while its last status is
    // something other than Success. For example, completed = true with a status other than Success
    // takes the failure path.
    if (!completed || AnalyticsSdk::GetLastFetchStatus() != AnalyticsSdk::LastFetchStatus::Success) {
        platform::Log::Warning("[RemoteConfig] the fetch failed; the remote values stay the defaults");
        RemoteConfigFetchState::FailFetch();
        return;
    }
    // Fetched values are not in force until they are activated, so they are read inside this
    // answer and not right after the fetch.
    AnalyticsSdk::Activate([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired()) {
            return;
        }
        AnalyticsRemoteConfigBackend backend;
        // The values must be handed over before CompleteFetch, or subscribers woken by it would
        // read the old ones. The backend lives just until this lambda returns.
        _remoteConfig.FetchRemoteValues(backend);
        // Sets the flag, then tells each subscriber; one that throws is logged and the rest still hear it.
        RemoteConfigFetchState::CompleteFetch();
    });
}

} // namespace stopgo::integration
