/*
 * Plays the part of an analytics, remote-configuration and messaging back end inside the process.
 * Calls that need an answer queue a closure in the shared state, and Tick, hooked into the
 * engine's input phase, runs those that are due. Remote values pass through stages: Fetch fills
 * the fetched set, Activate copies it to the active set, and GetValue reads the active set before
 * the defaults, so a fetch alone changes nothing the game reads. Events skip the queue and go
 * straight to the sink if collection is on.
 */
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonText.h"
#include "platform/rx/CallbackList.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/analytics/AnalyticsSdkSettings.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"

namespace stopgo::platform {

namespace {
using Values = std::map<std::string, std::string, std::less<>>;

struct SdkState {
    std::filesystem::path dataDir;
    AnswerQueue answers;
    std::uint64_t settingsRevision = 0;
    AnalyticsSdkSettings settings;
    RemoteConfigSdkSettings remoteSettings;
    bool collectionEnabled = true;
    Values defaults;
    Values fetched;
    Values active;
    AnalyticsSdk::LastFetchStatus lastStatus = AnalyticsSdk::LastFetchStatus::Pending;
    std::int64_t lastFetchFrame = -1;
    bool tokenIssued = false;
};

SdkState& State() {
    static SdkState state;
    static StaticResetHook hook{[] { State() = SdkState{}; }};
    return state;
}

// Both sections are reread together, and only when the revision moved, so callers can ask for
// settings as often as they like. The structs are overwritten in place: a reference from Settings
// or RemoteSettings shows new values after a later refresh, so queued answers must capture copies.
void RefreshSettings() {
    auto& state = State();
    if (const std::uint64_t revision = DevSettings::Revision(); revision != state.settingsRevision) {
        state.settingsRevision = revision;
        state.settings = DevSettings::Read<AnalyticsSdkSettings>("analytics");
        state.remoteSettings = DevSettings::Read<RemoteConfigSdkSettings>("remoteConfig");
    }
}

const AnalyticsSdkSettings& Settings() {
    RefreshSettings();
    return State().settings;
}

const RemoteConfigSdkSettings& RemoteSettings() {
    RefreshSettings();
    return State().remoteSettings;
}

std::string ValueText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    // Integers are tested before the general number check, which is also true for them; the order
    // keeps 3 on the integer formatter and leaves 2.5 to the double one.
    if (value.is_number_integer()) {
        return NumberText::FormatInt(value.get<std::int64_t>());
    }
    if (value.is_number()) {
        return NumberText::FormatDouble(value.get<double>());
    }
    return JsonText::Write(value); // a record value travels as its JSON text
}

void AddValues(const Json& object, Values& into) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        into.insert_or_assign(it.key(), ValueText(it.value()));
    }
}

// What the server would answer now; nullopt when its answer cannot be read.
std::optional<Values> ServerValues() {
    // The local server puts every install in one A/B test unless the developer's values say otherwise.
    Values values{{"ABTestName", AnalyticsSdk::kDefaultAbTestName},
                  {"ABTestGroup", AnalyticsSdk::kDefaultAbTestGroup}};
    // The layers are applied from weakest to strongest, and a later one replaces equal names. With
    // ABTestGroup "b" in the file and "c" in remoteValues the answer is "c"; with neither it stays
    // "a". If no text can be read from the file, its layer is skipped, while text that is not a
    // JSON object fails the whole answer.
    const auto& dataDir = State().dataDir;
    if (!dataDir.empty()) {
        const auto path = dataDir / AnalyticsSdk::kRemoteConfigFileName;
        if (const auto text = AtomicFile::Read(path)) {
            const auto parsed = JsonText::Parse(*text);
            if (!parsed || !parsed->is_object()) {
                Log::Error("[RemoteConfig] " + path.string() + " is not a JSON object; the fetch fails");
                return std::nullopt;
            }
            AddValues(*parsed, values);
        }
    }
    AddValues(DevSettings::Section("remoteValues"), values);
    return values;
}

// An unknown text is logged and counts as a failure, so a typing slip in the settings cannot pass
// for a successful fetch.
AnalyticsSdk::LastFetchStatus StatusOf(const std::string& text) {
    if (text == "success") {
        return AnalyticsSdk::LastFetchStatus::Success;
    }
    if (text == "pending") {
        return AnalyticsSdk::LastFetchStatus::Pending;
    }
    if (text != "failure") {
        Log::Error("[RemoteConfig] dev_settings remoteConfig.status \"" + text +
                   "\" is none of success, failure, pending; answering failure");
    }
    return AnalyticsSdk::LastFetchStatus::Failure;
}

CallbackList<const std::string&>& TokenReceived() {
    static CallbackList<const std::string&> list;
    static StaticResetHook hook{[] { TokenReceived().Clear(); }};
    return list;
}
} // namespace

void AnalyticsSdk::Open(const std::filesystem::path& dataDir) {
    State().dataDir = dataDir;
}

namespace {
// The stand-in answers at the start of a frame, as the real SDK calls back on the main thread.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 40, &AnalyticsSdk::Tick);
} // namespace

void AnalyticsSdk::Tick() {
    State().answers.Tick();
}

std::size_t AnalyticsSdk::PendingAnswers() {
    return State().answers.Pending();
}

Subscription AnalyticsSdk::SubscribeTokenReceived(std::function<void(const std::string&)> onToken) {
    auto subscription = TokenReceived().Add(std::move(onToken));
    // The device gets its token once per run; whoever listens by then hears it.
    if (!State().tokenIssued) {
        // Set when the token is queued, not when it is delivered, so a second subscriber arriving
        // in between does not queue it again. Someone who subscribes after the delivery hears
        // nothing.
        State().tokenIssued = true;
        State().answers.Post(Settings().latencyFrames, [] { TokenReceived().Invoke(kMessagingToken); });
    }
    return subscription;
}

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    // The status is fixed at the time of the call; a settings change before the answer runs does
    // not alter it.
    const auto status =
        Settings().dependencies == "available" ? DependencyStatus::Available : DependencyStatus::Unavailable;
    State().answers.Post(Settings().latencyFrames,
                         [onChecked = std::move(onChecked), status] { onChecked(status); });
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    State().collectionEnabled = enabled;
}

bool AnalyticsSdk::IsAnalyticsCollectionEnabled() {
    // Two switches must both be on: the game's own and the one in the developer settings. Events
    // sent while either is off are dropped, not held back for later.
    return State().collectionEnabled && Settings().collection;
}

void AnalyticsSdk::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& params) {
    if (IsAnalyticsCollectionEnabled()) {
        AnalyticsEventSink::WriteEvent(AnalyticsEventSink::kAnalyticsSdk, name, params);
    }
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (IsAnalyticsCollectionEnabled()) {
        AnalyticsEventSink::WriteUserProperty(name, value);
    }
}

void AnalyticsSdk::SetConfigSettings(int fetchTimeoutMs, std::int64_t minimumFetchIntervalMs,
                                     std::function<void()> onSet) {
    // The two values only reach the log; when a fetch answers is decided by fetchDelayFrames.
    Log::Info("[RemoteConfig] settings: fetch time-out " + NumberText::FormatInt(fetchTimeoutMs) +
              " ms, minimum fetch interval " + NumberText::FormatInt(minimumFetchIntervalMs) + " ms");
    State().answers.Post(Settings().latencyFrames, std::move(onSet));
}

void AnalyticsSdk::SetDefaults(std::map<std::string, DefaultValue> defaults, std::function<void()> onSet) {
    // Defaults become text here, in the same form as fetched values, so GetValue can return either
    // kind: true turns into "true".
    Values texts;
    for (const auto& [name, value] : defaults) {
        if (const auto* flag = std::get_if<bool>(&value)) {
            texts.emplace(name, *flag ? "true" : "false");
        } else if (const auto* number = std::get_if<double>(&value)) {
            texts.emplace(name, NumberText::FormatDouble(*number));
        } else {
            texts.emplace(name, std::get<std::string>(value));
        }
    }
    // The new set replaces the old one whole, and does so before onSet runs, so the callback can
    // already read the defaults. The lambda is mutable because it moves its captured map out.
    State().answers.Post(Settings().latencyFrames,
                         [texts = std::move(texts), onSet = std::move(onSet)]() mutable {
                             State().defaults = std::move(texts);
                             onSet();
                         });
}

void AnalyticsSdk::Fetch(std::int64_t cacheExpirationMs, std::function<void(bool)> onFetched) {
    const auto& settings = RemoteSettings();
    Log::Info("[RemoteConfig] fetch, cache expiry " + NumberText::FormatInt(cacheExpirationMs) + " ms");
    // Nothing is queued, so onFetched never runs and the last status and frame keep their earlier
    // values.
    if (settings.neverAnswer) {
        return;
    }
    const bool fail = settings.fail;
    const auto status = StatusOf(settings.status);
    // The outcome is captured at the call, but the values are read when the answer runs, so an
    // edit to the file during the delay still counts. Status and frame are set before onFetched,
    // which may query them.
    State().answers.Post(settings.fetchDelayFrames, [fail, status, onFetched = std::move(onFetched)] {
        auto& state = State();
        state.lastFetchFrame = Time::FrameCount();
        if (fail) {
            state.lastStatus = LastFetchStatus::Failure;
            onFetched(false);
            return;
        }
        state.lastStatus = status;
        if (status == LastFetchStatus::Success) {
            if (auto values = ServerValues()) {
                state.fetched = std::move(*values);
            } else {
                // The task itself still completed, so onFetched gets true and the caller has to
                // look at the status to see the failure. The values of the previous fetch stay in
                // place.
                state.lastStatus = LastFetchStatus::Failure;
            }
        }
        onFetched(true);
    });
}

AnalyticsSdk::LastFetchStatus AnalyticsSdk::GetLastFetchStatus() {
    return State().lastStatus;
}

std::int64_t AnalyticsSdk::LastFetchFrame() {
    return State().lastFetchFrame;
}

void AnalyticsSdk::Activate(std::function<void()> onActivated) {
    State().answers.Post(Settings().latencyFrames, [onActivated = std::move(onActivated)] {
        // A copy, so the fetched set survives for a repeated Activate. It replaces the active set
        // whole: a name missing from the latest fetch falls back to its default.
        State().active = State().fetched;
        onActivated();
    });
}

std::optional<std::string> AnalyticsSdk::GetValue(std::string_view name) {
    const auto& state = State();
    // The maps compare with std::less<>, which lets find take the string_view without building a
    // string. An active value that is an empty text still counts as found and hides the default.
    if (const auto it = state.active.find(name); it != state.active.end()) {
        return it->second;
    }
    if (const auto it = state.defaults.find(name); it != state.defaults.end()) {
        return it->second;
    }
    return std::nullopt;
}

} // namespace stopgo::platform
