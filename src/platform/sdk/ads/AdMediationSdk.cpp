/*
 * Simulates an ad mediation SDK inside the process: loads, shows, rewards and refreshes are played
 * out on a clock that Advance moves forward each frame. Calls from the game change the shared
 * State and queue their callbacks as timed answers, which Deliver runs from a later Advance and
 * not inside the call itself. AdsSettings decides how loads and shows end, and each step is
 * written to a journal once Open has set its path. Ads need a key, then Initialize, then a load
 * before a show.
 */
#include "platform/engine/Engine.h"
#include "platform/sdk/ads/AdMediationSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/ads/AdOverlayView.h"
#include "platform/sdk/ads/AdsSettings.h"
#include "platform/sdk/dev/DevSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace stopgo::platform {

namespace {
// The stand-in answers at the start of a frame, as the real SDK calls back on the main thread.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 110, &AdMediationSdk::Tick);
} // namespace

namespace {

constexpr float kCloseEarlyShare = 0.5f; // closeEarly: the viewer leaves halfway
constexpr float kAutoCloseDelay = 1.f;   // autoClose: the viewer waits this long after the countdown
constexpr double kTabletDiagonalInches = 6.5;

// State of one ad format. Units are kept by format and not by unit id, so two ids of the same
// format share one entry.
struct Unit {
    bool loading = false;
    bool ready = false;
    int loads = 0;
    double loadDue = 0.0;
    std::map<std::string, std::string, std::less<>> localExtras;
    std::map<std::string, std::string, std::less<>> extras;
    // Ad views only:
    bool created = false;
    bool visible = false;
    // Time of the next refresh on the State clock; negative means none is scheduled.
    double refreshDue = -1.0;
};

struct Answer {
    double due = 0.0;
    std::function<void()> run;
};

// Everything the simulation remembers, in one struct, so that a reset is a single assignment.
struct State {
    double now = 0.0;
    bool initializeAsked = false;
    bool initialized = false;
    bool keySet = false;
    bool hasUserId = false;
    bool hasUserConsent = false;
    std::function<void()> initializedCallback;
    std::array<Unit, kAdFormatCount> units;
    std::array<FullscreenAdCallbacks, kAdFormatCount> fullscreenCallbacks;
    std::array<AdViewCallbacks, kAdFormatCount> viewCallbacks;
    std::optional<AdMediationSdk::FullscreenView> showing;
    std::vector<Answer> answers; // in posting order; delivered by due time, then posting order
    std::filesystem::path journal;
    std::uint64_t settingsRevision = 0;
    AdsSettings settings;
    int failedLoadsThisRevision = 0;
};

// The hook is registered on the first call, together with the state it clears. The overlay is
// forgotten at the same time, so it does not outlive the ads it showed.
State& S() {
    static State state;
    static StaticResetHook reset{[] {
        state = State{};
        AdOverlayView::Forget();
    }};
    return state;
}

// Reads the settings again only when their revision has changed. The count of forced failures
// restarts then, so an edited failLoads applies afresh. Negative times are raised to 0.
const AdsSettings& Settings() {
    State& s = S();
    if (s.settingsRevision != DevSettings::Revision()) {
        s.settingsRevision = DevSettings::Revision();
        s.settings = DevSettings::Read<AdsSettings>("ads");
        s.settings.loadSeconds = std::max(0.f, s.settings.loadSeconds);
        s.settings.showSeconds = std::max(0.f, s.settings.showSeconds);
        s.failedLoadsThisRevision = 0;
    }
    return s.settings;
}

// The enum value is the array index, so formats must stay numbered from 0 without gaps, below
// kAdFormatCount.
Unit& U(AdFormat format) {
    return S().units[static_cast<std::size_t>(format)];
}

// Appends one JSON line per event. Before Open has set a path it does nothing, and a file that
// cannot be opened is skipped silently. A detail named t, event or format would overwrite the
// common field.
void Journal(std::string_view event, AdFormat format, Json details = Json::object()) {
    State& s = S();
    if (s.journal.empty()) {
        return;
    }
    Json line = Json::object();
    // Rounds to milliseconds: 1.23456 is written as 1.235.
    line["t"] = std::round(s.now * 1000.0) / 1000.0;
    line["event"] = event;
    line["format"] = NameOf(format);
    for (auto& [key, value] : details.items()) {
        line[key] = value;
    }
    std::ofstream out(s.journal, std::ios::app);
    if (out) {
        out << JsonText::Write(line) << '\n';
    }
}

// An answer delivered later: never inside the call that asked for it.
void Post(double delaySeconds, std::function<void()> run) {
    State& s = S();
    // The earliest answer is the next frame even when the delay is 0.
    s.answers.push_back({s.now + std::max(0.0, delaySeconds), std::move(run)});
}

void PostNextFrame(std::function<void()> run) {
    Post(0.0, std::move(run));
}

// Callbacks are optional; calling an empty std::function would throw, so an unset one is skipped.
template <class F, class... A> void Call(const F& callback, A&&... args) {
    if (callback) {
        callback(std::forward<A>(args)...);
    }
}

bool IsFullscreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

bool CheckUnit(std::string_view what, AdFormat format, std::string_view unitId) {
    if (unitId.empty()) {
        // The id itself is the publisher's: only its absence is worth a line.
        Log::Error("[AdNetwork] " + std::string(what) + " of a " + std::string(NameOf(format)) +
                   " unit without a unit id was refused");
        return false;
    }
    return true;
}

// Decides how a load ends, when it is due.
void CompleteLoad(AdFormat format) {
    State& s = S();
    Unit& unit = U(format);
    const AdsSettings& settings = Settings();
    // Cleared before the callbacks run, so a callback may start the next load at once.
    unit.loading = false;
    // A format is filled when fill is on and its name is not in the noFill list.
    const bool filled = settings.fill && std::find(settings.noFill.begin(), settings.noFill.end(),
                                                   NameOf(format)) == settings.noFill.end();
    // With failLoads at 2, the first two loads that would have filled fail and the third succeeds.
    // The count is shared by all formats, and unfilled loads do not use it up.
    const bool fails = !filled || s.failedLoadsThisRevision < settings.failLoads;
    if (fails) {
        if (filled) {
            ++s.failedLoadsThisRevision;
        }
        Journal("load_failed", format, {{"code", settings.errorCode}});
        if (IsFullscreen(format)) {
            Call(s.fullscreenCallbacks[static_cast<std::size_t>(format)].loadFailed, settings.errorCode);
        } else {
            Call(s.viewCallbacks[static_cast<std::size_t>(format)].loadFailed, settings.errorCode);
        }
        return;
    }
    // Set before the callback, so IsAdReady already holds inside it.
    unit.ready = true;
    Journal("loaded", format, {{"network", settings.network}});
    if (IsFullscreen(format)) {
        Call(s.fullscreenCallbacks[static_cast<std::size_t>(format)].loaded, settings.network);
    } else {
        Call(s.viewCallbacks[static_cast<std::size_t>(format)].loaded, settings.network);
    }
}

// A second request while one is running is dropped, so a unit has at most one CompleteLoad pending
// and loads counts real starts only.
void StartLoad(AdFormat format) {
    Unit& unit = U(format);
    if (unit.loading) {
        return;
    }
    unit.loading = true;
    ++unit.loads;
    Journal("load", format, {{"bid", unit.localExtras.empty() ? "none" : "attached"}});
    Post(Settings().loadSeconds, [format] { CompleteLoad(format); });
}

void Deliver() {
    // Due answers are moved to their own list first, because a callback may post new answers and
    // so change s.answers during the loop. The others are packed to the front in their old order.
    State& s = S();
    // Answers posted while these run wait for a later frame.
    std::vector<Answer> due;
    auto keep = s.answers.begin();
    for (auto it = s.answers.begin(); it != s.answers.end(); ++it) {
        if (it->due <= s.now) {
            due.push_back(std::move(*it));
        } else {
            *keep++ = std::move(*it);
        }
    }
    s.answers.erase(keep, s.answers.end());
    // The stable sort keeps posting order for equal times, so a reward posted before a close in
    // the same frame is also delivered before it.
    std::stable_sort(due.begin(), due.end(), [](const Answer& a, const Answer& b) { return a.due < b.due; });
    for (Answer& answer : due) {
        // Caught for each answer, so one throwing callback does not hold back the rest.
        try {
            answer.run();
        } catch (const std::exception& e) {
            Log::Error(std::string("[AdNetwork] an answer's callback threw: ") + e.what());
        }
    }
}

void EndFullscreen(bool byViewer) {
    State& s = S();
    if (!s.showing) {
        return;
    }
    // Copied out because the reset below destroys the view, while the posted answer still needs
    // the format.
    const AdFormat format = s.showing->format;
    Journal("closed", format,
            {{"placement", s.showing->placement},
             {"seconds", std::round(s.showing->elapsed * 100.f) / 100.f},
             {"rewarded", s.showing->rewardGranted},
             {"by", byViewer ? "viewer" : "timer"}});
    s.showing.reset();
    // Simulates an SDK that loses its close event: the ad is gone, but the hidden callback is not
    // called.
    if (Settings().loseHidden) {
        Journal("hidden_lost", format);
        return;
    }
    // The callback is looked up on delivery, so one replaced in the meantime is the one that gets
    // called.
    PostNextFrame([format] { Call(S().fullscreenCallbacks[static_cast<std::size_t>(format)].hidden); });
}

void AdvanceShowing(float seconds) {
    State& s = S();
    if (!s.showing) {
        return;
    }
    AdMediationSdk::FullscreenView& view = *s.showing;
    view.elapsed += seconds;
    const AdsSettings& settings = Settings();
    // With a 30 second ad the viewer leaves at 15, before the reward. A single step that jumps
    // past the whole duration does not count as leaving early.
    if (settings.closeEarly && view.elapsed >= view.duration * kCloseEarlyShare &&
        view.elapsed < view.duration) {
        EndFullscreen(true);
        return;
    }
    // The rewardGranted flag makes the reward fire once per show, although the ad stays open and
    // this test runs again each frame.
    if (view.format == AdFormat::Rewarded && !view.rewardGranted && view.elapsed >= view.duration) {
        view.rewardGranted = true;
        Journal("reward", view.format, {{"placement", view.placement}});
        PostNextFrame([] {
            Call(S().fullscreenCallbacks[static_cast<std::size_t>(AdFormat::Rewarded)].receivedReward);
        });
    }
    // A 30 second ad closes at 31, so a rewarded one has already granted its reward.
    if (settings.autoClose && view.elapsed >= view.duration + kAutoCloseDelay) {
        EndFullscreen(true);
    }
}

// Starts the refresh loads that are due. Clearing refreshDue lets Advance schedule the next one
// after this load has answered.
void AdvanceViews() {
    State& s = S();
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec}) {
        Unit& unit = U(format);
        if (unit.created && unit.refreshDue >= 0.0 && s.now >= unit.refreshDue && !unit.loading) {
            unit.refreshDue = -1.0;
            StartLoad(format);
        }
    }
}

// The interval comes from the unit's ad_refresh_seconds parameter, or is 10 when that is not set.
// Text that is not a number reads as 0 and is raised to 1, so a refresh cannot come due every
// frame.
int RefreshSeconds(const Unit& unit) {
    int seconds = 10;
    if (auto it = unit.extras.find("ad_refresh_seconds"); it != unit.extras.end()) {
        seconds = std::atoi(it->second.c_str());
    }
    return std::max(1, seconds);
}

} // namespace

AdMediationSdk& AdMediationSdk::Instance() {
    static AdMediationSdk sdk;
    return sdk;
}

// Without this call nothing is journaled. Lines are appended, so a file from an earlier run keeps
// growing.
void AdMediationSdk::Open(const std::filesystem::path& dataDir) {
    S().journal = dataDir / kJournalFileName;
}

// Uses unscaled time, so ads keep running while the game's time scale is 0.
void AdMediationSdk::Tick() {
    Advance(Time::UnscaledDeltaTime());
}

// One step of the simulation. The clock moves first, then the open ad, then the answers, so a
// reward or close decided in this step is delivered in it as well. A negative step counts as 0.
void AdMediationSdk::Advance(float seconds) {
    State& s = S();
    DevSettings::Refresh();
    s.now += std::max(0.f, seconds);
    AdvanceShowing(std::max(0.f, seconds));
    Deliver();
    // A banner's refresh is a new load once the last one has answered.
    for (AdFormat format : {AdFormat::Banner, AdFormat::MRec}) {
        Unit& unit = U(format);
        // Only loading is checked, so a failed load is followed by a refresh too, and a hidden
        // view goes on refreshing. Answered at 12 with an interval of 10, the next load starts at
        // 22.
        if (unit.created && !unit.loading && unit.refreshDue < 0.0) {
            unit.refreshDue = s.now + RefreshSeconds(unit);
        }
    }
    AdvanceViews();
    const bool anything = s.showing || U(AdFormat::Banner).visible || U(AdFormat::MRec).visible;
    // An existing overlay is synced even when nothing shows any more, so that it can follow the
    // last ad's end.
    if (anything || AdOverlayView::Exists()) {
        AdOverlayView::Sync();
    }
}

std::optional<AdMediationSdk::FullscreenView> AdMediationSdk::ShowingFullscreen() {
    return S().showing;
}

bool AdMediationSdk::IsCoveringGame() {
    return S().showing.has_value();
}

// A view shown before its first load has filled does not count yet. Once ready it stays so through
// later failed refreshes, since only ShowAd clears the flag.
bool AdMediationSdk::IsAdViewVisible(AdFormat format) {
    const Unit& unit = U(format);
    return unit.created && unit.visible && unit.ready;
}

bool AdMediationSdk::IsAdViewCreated(AdFormat format) {
    return U(format).created;
}

// Works at any moment of the show; closing before the countdown ends means no reward.
void AdMediationSdk::PressClose() {
    EndFullscreen(true);
}

// A click is reported but leaves the ad open.
void AdMediationSdk::PressAd() {
    State& s = S();
    if (!s.showing) {
        return;
    }
    const AdFormat format = s.showing->format;
    Journal("clicked", format, {{"placement", s.showing->placement}});
    PostNextFrame([format] { Call(S().fullscreenCallbacks[static_cast<std::size_t>(format)].clicked); });
}

std::string AdMediationSdk::LocalExtraParameter(AdFormat format, std::string_view key) {
    const auto& extras = U(format).localExtras;
    auto it = extras.find(key);
    return it == extras.end() ? std::string() : it->second;
}

std::string AdMediationSdk::AdViewExtraParameter(AdFormat format, std::string_view key) {
    const auto& extras = U(format).extras;
    auto it = extras.find(key);
    return it == extras.end() ? std::string() : it->second;
}

// Counts loads started, banner refreshes included; requests dropped while loading or already ready
// are left out.
int AdMediationSdk::LoadRequests(AdFormat format) {
    return U(format).loads;
}

bool AdMediationSdk::HasUserConsent() {
    return S().hasUserConsent;
}

bool AdMediationSdk::HasUserId() {
    return S().hasUserId;
}

void AdMediationSdk::SetSdkInitializedCallback(std::function<void()> callback) {
    S().initializedCallback = std::move(callback);
}

// Only the presence of a key is remembered, not its text.
void AdMediationSdk::SetSdkKey(std::string_view key) {
    S().keySet = !key.empty();
}

void AdMediationSdk::SetVerboseLogging(bool /*on*/) {}

void AdMediationSdk::Initialize() {
    State& s = S();
    // The first call alone counts, even one refused for want of a key, so SetSdkKey has to come
    // before it.
    if (std::exchange(s.initializeAsked, true)) {
        return;
    }
    if (!s.keySet) {
        Log::Error("[AdNetwork] initialised without an SDK key: no ads will load");
        Journal("initialize_refused", AdFormat::Interstitial);
        return;
    }
    // The journal line needs a format, so events of the whole SDK are filed under Interstitial.
    Journal("initialize", AdFormat::Interstitial);
    PostNextFrame([] {
        // Set before the callback, so the callback can already call LoadAd without it being
        // dropped.
        S().initialized = true;
        Call(S().initializedCallback);
    });
}

bool AdMediationSdk::IsInitialized() const {
    return S().initialized;
}

void AdMediationSdk::SetUserId(std::string_view userId) {
    S().hasUserId = !userId.empty();
}

void AdMediationSdk::SetHasUserConsent(bool hasConsent) {
    S().hasUserConsent = hasConsent;
    Journal("consent", AdFormat::Interstitial, {{"hasUserConsent", hasConsent}});
}

void AdMediationSdk::SetFullscreenCallbacks(AdFormat format, FullscreenAdCallbacks callbacks) {
    S().fullscreenCallbacks[static_cast<std::size_t>(format)] = std::move(callbacks);
}

// Ad view formats are ignored here without a message; they load through CreateAdView and their
// refreshes.
void AdMediationSdk::LoadAd(AdFormat format, std::string_view unitId) {
    if (!IsFullscreen(format) || !CheckUnit("a load", format, unitId)) {
        return;
    }
    if (!S().initialized) {
        Log::Warning("[AdNetwork] a load before the SDK was initialised was dropped");
        return;
    }
    if (U(format).ready) {
        return; // one ad of a kind is kept loaded
    }
    StartLoad(format);
}

bool AdMediationSdk::IsAdReady(AdFormat format, std::string_view unitId) const {
    return IsFullscreen(format) && !unitId.empty() && S().initialized && U(format).ready;
}

// Ends in either displayed or displayFailed, delivered later. It fails when no ad is ready, when
// another fullscreen ad is open, or when the settings ask for it.
void AdMediationSdk::ShowAd(AdFormat format, std::string_view unitId, std::string_view placement) {
    State& s = S();
    if (!IsFullscreen(format) || !CheckUnit("a show", format, unitId)) {
        return;
    }
    Unit& unit = U(format);
    const AdsSettings& settings = Settings();
    // A failed show leaves ready as it was, so a loaded ad can be tried again without a new load.
    if (!unit.ready || s.showing || settings.displayFails) {
        Journal("display_failed", format, {{"placement", placement}});
        PostNextFrame([format] {
            Call(S().fullscreenCallbacks[static_cast<std::size_t>(format)].displayFailed, kDisplayFailedCode);
        });
        return;
    }
    // A shown ad is used up, along with the local extras set for it; the next show needs a new
    // load, and its extras have to be set again.
    unit.ready = false;
    unit.localExtras.clear();
    s.showing = FullscreenView{format, std::string(placement), 0.f, settings.showSeconds, false};
    Journal("shown", format, {{"placement", placement}, {"seconds", settings.showSeconds}});
    // Copied, because the settings may be read again before the answer is delivered.
    const std::string network = settings.network;
    PostNextFrame([format, network] {
        Call(S().fullscreenCallbacks[static_cast<std::size_t>(format)].displayed, network);
    });
    AdOverlayView::Sync();
}

void AdMediationSdk::SetLocalExtraParameter(AdFormat format, std::string_view /*unitId*/,
                                            std::string_view key, std::string value) {
    U(format).localExtras[std::string(key)] = std::move(value);
}

void AdMediationSdk::SetAdViewCallbacks(AdFormat format, AdViewCallbacks callbacks) {
    S().viewCallbacks[static_cast<std::size_t>(format)] = std::move(callbacks);
}

// Starts the first load at once, but the view stays hidden until ShowAdView. Clearing refreshDue
// on a repeated create drops the old schedule.
void AdMediationSdk::CreateAdView(AdFormat format, std::string_view unitId) {
    if (IsFullscreen(format) || !CheckUnit("a create", format, unitId)) {
        return;
    }
    Unit& unit = U(format);
    unit.created = true;
    unit.refreshDue = -1.0;
    Journal("create", format);
    StartLoad(format);
}

void AdMediationSdk::ShowAdView(AdFormat format, std::string_view unitId) {
    Unit& unit = U(format);
    if (!unit.created) {
        Log::Error("[AdNetwork] show of a " + std::string(NameOf(format)) +
                   " unit that was never created was ignored");
        return;
    }
    if (!CheckUnit("a show", format, unitId)) {
        return;
    }
    // May be set before the load has answered; the view then counts as visible as soon as an ad is
    // ready.
    unit.visible = true;
    Journal("view_shown", format);
    AdOverlayView::Sync();
}

void AdMediationSdk::HideAdView(AdFormat format, std::string_view /*unitId*/) {
    Unit& unit = U(format);
    // Journaled only on a real change, so hiding a hidden view adds no line.
    if (unit.visible) {
        Journal("view_hidden", format);
    }
    unit.visible = false;
    if (AdOverlayView::Exists()) {
        AdOverlayView::Sync();
    }
}

void AdMediationSdk::SetAdViewExtraParameter(AdFormat format, std::string_view /*unitId*/,
                                             std::string_view key, std::string value) {
    U(format).extras[std::string(key)] = std::move(value);
}

void AdMediationSdk::SetAdViewLocalExtraParameter(AdFormat format, std::string_view /*unitId*/,
                                                  std::string_view key, std::string value) {
    // Unlike those of fullscreen units, these extras are not cleared by a show, so every later
    // refresh is journaled with its bid as attached.
    U(format).localExtras[std::string(key)] = std::move(value);
}

void AdMediationSdk::SetAdViewPlacement(AdFormat /*format*/, std::string_view /*unitId*/,
                                        std::string_view /*placement*/) {}

void AdMediationSdk::SetAdViewBackgroundColor(AdFormat /*format*/, std::string_view /*unitId*/,
                                              glm::vec4 /*color*/) {}

// Picks the height by the screen's diagonal in inches: 1600 x 2560 at 320 dpi is 5 x 8 inches,
// about 9.4 across, and gets 90. 1080 x 2340 at 440 dpi is about 5.9 and gets 50, as does a screen
// of unknown density.
float AdMediationSdk::AdaptiveBannerHeightDp() const {
    const float dpi = Device::Dpi();
    if (dpi <= 0.f) {
        return 50.f;
    }
    const double w = Device::ScreenWidth() / static_cast<double>(dpi);
    const double h = Device::ScreenHeight() / static_cast<double>(dpi);
    return std::sqrt(w * w + h * h) > kTabletDiagonalInches ? 90.f : 50.f;
}

} // namespace stopgo::platform
