/*
 * Turns gameplay, ad and social signals from the Hub, and paid ad impressions from the revenue
 * source, into analytics events. Init makes the subscriptions; from then on a signal runs its
 * handler, which builds a parameter list and hands it to Send, while revenue also goes to the
 * attribution SDK and social events go to the social SDK instead. The start handlers store the
 * current level in _levelData, and the finish and ad-watch handlers read it back, so a start has
 * to come before its finish. _trackingEnabled, set through the Hub, gates most of the handlers.
 */
#include "integration/analytics/AnalyticsService.h"

#include "features/characters/CharacterDataExt.h"
#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelLoopDataStore.h"
#include "integration/analytics/DataTypeExt.h"
#include "integration/analytics/IAdRevenueSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Templates.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/social/SocialSdk.h"
#include "toolkit/text/StringCache.h"

#include <cctype>
#include <cmath>

namespace stopgo::integration {

namespace {
using platform::AnalyticsParameter;
using Hub = frame::Data::Hub;
using GameValues = frame::Data::GameValues;
using toolkit::StringCache;

constexpr std::string_view kGameModeClassic = "classic";
constexpr std::string_view kGameModeChallenge = "challenge";

// Any type other than Bonus and Challenge is reported as "normal", so a newly added level type
// falls there until it gets a case of its own.
std::string LevelTypeText(types::LevelType type) {
    switch (type) {
    case types::LevelType::Bonus:
        return "bonus";
    case types::LevelType::Challenge:
        return "challenge";
    default:
        return "normal";
    }
}

// Gives empty ad fields a visible word, so the parameter is still sent with a value: "" becomes
// "undefined", "level_end" stays as it is.
std::string OrUndefined(const std::string& value) {
    return value.empty() ? std::string("undefined") : value;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // signed, so the byte goes through unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

// The word sent as the ad format in both revenue reports. MediumRectangle takes the default
// branch.
std::string_view FormatWord(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitital"; // the back end's reports are keyed on this spelling
    case AdFormat::Rewarded:
        return "reward";
    case AdFormat::Banner:
        return "banner";
    default:
        return "mrec";
    }
}
} // namespace

// An empty clock is replaced by the real time since startup, so _clock can be called without a
// check. The revenue source may be null: Init then skips the revenue subscriptions.
AnalyticsService::AnalyticsService(frame::IRemoteConfigProvider& remoteConfigProvider,
                                   frame::ISaveRequestHandler& saveRequests, IAdRevenueSource* revenueSource,
                                   Clock clock)
    : _remoteConfigProvider(remoteConfigProvider), _saveRequests(saveRequests), _revenueSource(revenueSource),
      _clock(clock ? std::move(clock) : Clock([] { return platform::Time::RealTimeSinceStartup(); })) {}

// The subscribed lambdas capture this, so the subscriptions must be released before the object
// goes away.
AnalyticsService::~AnalyticsService() {
    Dispose();
}

int AnalyticsService::ProgressPercent(float progress) {
    return static_cast<int>(std::ceil(progress * 100.f));
}

// Rounds up to whole seconds: 12.25 becomes 13, and exactly 12 stays 12.
int AnalyticsService::PlayTimeSeconds(float seconds) {
    return static_cast<int>(std::ceil(seconds));
}

// Runs its body once. A second call would otherwise subscribe the handlers again and send each
// event twice. Dispose leaves the flag set, so calling Init after Dispose does not subscribe
// again.
void AnalyticsService::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    if (_revenueSource) {
        for (const AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MediumRectangle}) {
            // The format is captured by value for each subscription, since the impression itself
            // does not carry it and the handler needs it to pick the format word and the MREC
            // limit.
            _disposables +=
                _revenueSource->SubscribeRevenuePaid(format, [this, format](const AdImpression& impression) {
                    OnAdRevenuePaid(format, impression);
                });
        }
    }
    _disposables +=
        Hub::AnalyticsTrackingEnabled.Subscribe([this](bool enabled) { _trackingEnabled = enabled; });
    _disposables +=
        Hub::LevelStartedAnalytic.Subscribe([this](const types::LevelData& l) { OnLevelStarted(l); });
    // A restart counts as a lost level. The result tells the two causes apart: "times_up" when the
    // countdown ran out, "lose" otherwise.
    _disposables += Hub::Restart.Subscribe([this](const types::LevelFinishData& data) {
        OnLevelFinished(data, data.IsCountdownTimerExpired ? "times_up" : "lose");
    });
    _disposables +=
        Hub::LevelFinish.Subscribe([this](const types::LevelFinishData& d) { OnLevelFinished(d, "win"); });
    _disposables += Hub::ChallengeLevelStartedAnalytic.Subscribe(
        [this](const types::LevelData& l) { OnChallengeLevelStarted(l); });
    _disposables += Hub::ChallengeRestartAnalytic.Subscribe(
        [this](const types::ChallengeFinishData& d) { OnChallengeLevelFinished(d, "lose"); });
    _disposables += Hub::ChallengeLevelFinishAnalytic.Subscribe(
        [this](const types::ChallengeFinishData& d) { OnChallengeLevelFinished(d, "win"); });
    _disposables += Hub::ChallengeStartedAnalyticForGD.Subscribe(
        [this](const std::string& name, const std::string& entry) { OnChallengeStarted(name, entry); });
    _disposables += Hub::ChallengeFinishAnalyticForGD.Subscribe([this] { OnChallengeFinished("win"); });
    _disposables += Hub::ChallengeRestartAnalyticForGD.Subscribe([this] { OnChallengeFinished("fail"); });
    _disposables += Hub::TrackSocialEvent.Subscribe([this](const std::string& name) { OnSocialEvent(name); });
    _disposables += Hub::TrackAbGroup.Subscribe([this](const std::string& action) { OnAbGroup(action); });
    _disposables +=
        Hub::CharacterUnlocked.Subscribe([this](const types::CharacterData& c) { OnCharacterUnlocked(c); });
    _disposables += Hub::AdAvailable.Subscribe(
        [this](const types::AdWatchedData& d) { OnAdEvent("video_ads_available", d); });
    _disposables += Hub::AdStarted.Subscribe(
        [this](const types::AdWatchedData& d) { OnAdEvent("video_ads_started", d); });
    _disposables += Hub::AdWatch.Subscribe([this](const types::AdWatchedData& d) { OnAdWatch(d); });
    _disposables +=
        Hub::TrackRateUs.Subscribe([this](const std::string& reason, int stars) { OnRateUs(reason, stars); });
    _disposables += Hub::RainbowPathProgress.Subscribe([this](int stage) { OnRainbowPathProgress(stage); });
    _disposables += Hub::RainbowPathStart.Subscribe([this] { OnRainbowPathStart(); });
    _disposables += Hub::RainbowPathFinish.Subscribe([this] { OnRainbowPathFinish(); });
}

void AnalyticsService::Dispose() {
    _disposables.DisposeAll();
}

void AnalyticsService::Send(std::string_view name, const std::vector<AnalyticsParameter>& params) {
    platform::AnalyticsSdk::LogEvent(name, params);
}

// The counters are zero-based and the reports one-based, so a stored 0 is sent as "1". Bonus,
// challenge and all other levels each have their own counter, chosen by the level's type.
std::string AnalyticsService::LevelNumber(types::LevelType type) const {
    switch (type) {
    case types::LevelType::Bonus:
        return StringCache::CachedString(GameValues::CurrentBonusLevel() + 1);
    case types::LevelType::Challenge:
        return StringCache::CachedString(GameValues::CurrentChallengeLevel() + 1);
    default:
        return StringCache::CachedString(GameValues::CurrentLevel() + 1);
    }
}

std::string AnalyticsService::LevelRandom() const {
    const auto* gameManager = gameplay::GameManager::Instance();
    // The && binds tighter than the ?:, so with no game manager the answer is "0" and the pointer
    // is not touched. The level is passed one-based, as in LevelNumber.
    return gameManager && gameManager->IsLevelRandom(GameValues::CurrentLevel() + 1) ? "1" : "0";
}

// The block shared by the level start and finish events; callers append their own fields after it.
// With challenge set, the loop and random fields are the fixed "1" and "0" and the game mode is
// "challenge". The number and type fields follow level.Type instead, so the flag and the type are
// independent inputs.
std::vector<AnalyticsParameter> AnalyticsService::LevelParams(const StartedLevel& level,
                                                              bool challenge) const {
    return {{"level_number", LevelNumber(level.Type)},
            {"level_name", level.Name},
            {"level_count", StringCache::CachedString(GameValues::LevelCount())},
            {"level_loop",
             challenge ? std::string("1")
                       : StringCache::CachedString(gameplay::LevelLoopDataStore::GetLoops(level.Name))},
            {"level_random", challenge ? std::string("0") : LevelRandom()},
            {"level_type", LevelTypeText(level.Type)},
            {"game_mode", std::string(challenge ? kGameModeChallenge : kGameModeClassic)}};
}

void AnalyticsService::OnLevelStarted(const types::LevelData& level) {
    // Stored before the tracking check, so that a finish or an ad watched later in the level still
    // knows its level if tracking is switched on in between.
    _levelData = StartedLevel{level.levelName, level.levelType};
    if (!_trackingEnabled) {
        return;
    }
    auto params = LevelParams(*_levelData, false);
    params.emplace_back("ab_group", _remoteConfigProvider.AbGroupName());
    Send("level_start", params);
}

// Overwrites the same _levelData as a classic start: only the latest started level is remembered,
// whichever mode it belongs to.
void AnalyticsService::OnChallengeLevelStarted(const types::LevelData& level) {
    _levelData = StartedLevel{level.levelName, level.levelType};
    if (!_trackingEnabled) {
        return;
    }
    auto params = LevelParams(*_levelData, true);
    params.emplace_back("ab_group", _remoteConfigProvider.AbGroupName());
    Send("level_start", params);
}

void AnalyticsService::OnLevelFinished(const types::LevelFinishData& data, std::string_view result) {
    if (!_trackingEnabled) {
        return;
    }
    // The optional is dereferenced below, so a finish with no earlier start in this run is logged
    // and dropped.
    if (!_levelData) {
        platform::Log::Warning("[Analytics] level_finish without a level start in this run: not sent");
        return;
    }
    auto params = LevelParams(*_levelData, false);
    // The result comes from the subscription that called: "win" from LevelFinish, "lose" or
    // "times_up" from Restart.
    params.emplace_back("result", std::string(result));
    params.emplace_back("time", StringCache::CachedString(PlayTimeSeconds(data.PlayTime)));
    params.emplace_back("skin_name", GameValues::CurrentCharacter());
    params.emplace_back("progress", StringCache::CachedString(ProgressPercent(data.Progress)));
    params.emplace_back("continue", StringCache::CachedString(data.ReviveCount));
    params.emplace_back("ab_group", _remoteConfigProvider.AbGroupName());
    Send("level_finish", params);
}

void AnalyticsService::OnChallengeLevelFinished(const types::ChallengeFinishData& data,
                                                std::string_view result) {
    if (!_trackingEnabled) {
        return;
    }
    if (!_levelData) {
        platform::Log::Warning(
            "[Analytics] challenge level_finish without a level start in this run: not sent");
        return;
    }
    // Passing true selects the challenge form of the shared fields. Otherwise this mirrors
    // OnLevelFinished, except that the continue count is the constant "0" rather than a value read
    // from the data.
    auto params = LevelParams(*_levelData, true);
    params.emplace_back("result", std::string(result));
    params.emplace_back("time", StringCache::CachedString(PlayTimeSeconds(data.PlayTime)));
    params.emplace_back("skin_name", GameValues::CurrentCharacter());
    params.emplace_back("progress", StringCache::CachedString(ProgressPercent(data.Progress)));
    params.emplace_back("continue", "0");
    params.emplace_back("ab_group", _remoteConfigProvider.AbGroupName());
    Send("level_finish", params);
}

void AnalyticsService::OnChallengeStarted(const std::string& levelName, const std::string& entryPoint) {
    // Exactly two entries, name then entry point; OnChallengeFinished reads them back by index, so
    // the order must match.
    _challengeLevel = {levelName, entryPoint};
    Send("challenge_start", {{"level_name", levelName}, {"entry_point", entryPoint}});
}

void AnalyticsService::OnChallengeFinished(std::string_view result) {
    // Empty until the first challenge start, so the size test keeps the indexing below in range.
    // The entries are not cleared after sending, so a fail followed by a win reports the same
    // challenge both times.
    if (_challengeLevel.size() < 2) {
        platform::Log::Warning(
            "[Analytics] challenge_finish without a challenge start in this run: not sent");
        return;
    }
    Send("challenge_finish", {{"level_name", _challengeLevel[0]},
                              {"entry_point", _challengeLevel[1]},
                              {"result", std::string(result)}});
}

// Shared by the "available" and "started" ad events, which differ only in name. Banners are left
// out here and in OnAdWatch.
void AnalyticsService::OnAdEvent(std::string_view name, const types::AdWatchedData& data) {
    if (!_trackingEnabled || data.AdType == types::AdType::Banner) {
        return;
    }
    Send(name, {{"placement", OrUndefined(data.Placement)},
                {"result", OrUndefined(data.Result)},
                {"connection", OrUndefined(data.Connection)},
                {"ad_type", std::string(DataTypeExt::CachedString(data.AdType))},
                {"network", OrUndefined(data.Network)},
                {"ab_group", _remoteConfigProvider.AbGroupName()}});
}

void AnalyticsService::OnAdWatch(const types::AdWatchedData& data) {
    if (!_trackingEnabled || data.AdType == types::AdType::Banner) {
        return;
    }
    // Works on a local copy: the fallback below fills in the level for this one event and leaves
    // _levelData empty, so it cannot make a later finish look as if it had a start.
    std::optional<StartedLevel> level = _levelData;
    if (!level) {
        // An ad can be watched before any level start was signalled. The game manager's level is
        // used then, but only once the manager exists and reports itself initialised.
        if (const auto* gameManager = gameplay::GameManager::Instance();
            gameManager && gameManager->IsInitialized()) {
            level = StartedLevel{gameManager->LevelData().levelName, gameManager->LevelData().levelType};
        }
    }
    if (!level) {
        platform::Log::Warning("[Analytics] video_ads_watch before any level is known: not sent");
        return;
    }
    // The level number here comes from the classic counter whatever the level's type, and the loop
    // is one below the stored count, so a count of 3 is sent as "2", whereas LevelParams sends
    // "3".
    Send("video_ads_watch",
         {{"placement", OrUndefined(data.Placement)},
          {"result", OrUndefined(data.Result)},
          {"connection", OrUndefined(data.Connection)},
          {"ad_type", std::string(DataTypeExt::CachedString(data.AdType))},
          {"network", OrUndefined(data.Network)},
          {"level_number", StringCache::CachedString(GameValues::CurrentLevel() + 1)},
          {"level_name", level->Name},
          {"level_count", StringCache::CachedString(GameValues::LevelCount())},
          {"level_loop", StringCache::CachedString(gameplay::LevelLoopDataStore::GetLoops(level->Name) - 1)},
          {"level_random", LevelRandom()},
          {"ab_group", _remoteConfigProvider.AbGroupName()}});
}

void AnalyticsService::OnCharacterUnlocked(const types::CharacterData& character) {
    if (!_trackingEnabled) {
        return;
    }
    // Only a character with an id and a model template that is registered is reported. The empty
    // checks come first, so Has is not asked about an empty name.
    if (character.Id.empty() || character.ModelTemplate.empty() ||
        !platform::Templates::Has(character.ModelTemplate)) {
        return;
    }
    Send("skin_unlock",
         {{"skin_name", character.ModelTemplate},
          {"skin_type", Lower(types::NameOf(character.CharacterType))},
          {"skin_rarity", Lower(types::NameOf(character.Rarity))},
          {"unlock_type", std::string(features::CharacterDataExt::CachedString(character.Pricing))},
          {"ab_group", _remoteConfigProvider.AbGroupName()}});
}

void AnalyticsService::OnRateUs(const std::string& reason, int stars) {
    if (!_trackingEnabled) {
        return;
    }
    Send("rate_us", {{"show_reason", reason},
                     {"rate_result", StringCache::CachedString(stars)},
                     {"ab_group", _remoteConfigProvider.AbGroupName()}});
}

void AnalyticsService::OnAbGroup(const std::string& action) {
    if (!_trackingEnabled) {
        return;
    }
    // Read once, so the event and the user property below carry the same group.
    const std::string group = _remoteConfigProvider.AbGroupName();
    Send("ab_group", {{"action", action}, {"ab_group_name", group}});
    platform::AnalyticsSdk::SetUserProperty("ab_group", group);
}

void AnalyticsService::OnRainbowPathStart() {
    // Counted even while tracking is off, so the attempt numbers stay true.
    GameValues::SetRainbowPathAttemptCount(GameValues::RainbowPathAttemptCount() + 1);
    // The counter has changed by now, so the save is requested before the tracking check can
    // return.
    _saveRequests.RequestSave();
    if (!_trackingEnabled) {
        return;
    }
    // The attempt is read after the increment, so the first start after a reset sends 1, not 0. It
    // goes out as a number, while the level number goes out as text.
    Send("rainbow_path_start", {{"level_number", StringCache::CachedString(GameValues::CurrentLevel() + 1)},
                                {"attempt", GameValues::RainbowPathAttemptCount()},
                                {"ads_attempt", GameValues::RainbowPathAdsCount()}});
}

void AnalyticsService::OnRainbowPathProgress(int stage) {
    if (!_trackingEnabled) {
        return;
    }
    Send("rainbow_path_progress",
         {{"level_number", StringCache::CachedString(GameValues::CurrentLevel())}, {"stage", stage}});
}

void AnalyticsService::OnRainbowPathFinish() {
    if (_trackingEnabled) {
        // Must be sent before the reset below, because it reads the attempt count: after three
        // starts it reports 3, and the next start then reports 1.
        Send("rainbow_path_finish", {{"level_number", StringCache::CachedString(GameValues::CurrentLevel())},
                                     {"attempt", GameValues::RainbowPathAttemptCount()}});
    }
    // The next event starts counting afresh whether or not this one was sent.
    GameValues::SetRainbowPathAttemptCount(0);
    GameValues::SetRainbowPathAdsCount(0);
    _saveRequests.RequestSave();
}

void AnalyticsService::OnSocialEvent(const std::string& name) {
    // Needs the social SDK to be initialised as well as tracking to be on; an event that arrives
    // earlier is dropped, not queued.
    if (!_trackingEnabled || !platform::SocialSdk::IsInitialized()) {
        return;
    }
    platform::SocialSdk::LogAppEvent(name);
}

void AnalyticsService::OnAdRevenuePaid(AdFormat format, const AdImpression& impression) {
    // Medium rectangle impressions are limited to one per kMrecRevenueWindowSeconds; the other
    // formats skip this block. The first one passes because no time is stored yet. A refused
    // impression leaves the stored time alone, so a steady stream of them cannot push the window
    // forward, and one arriving exactly at the window's end is let through.
    if (format == AdFormat::MediumRectangle) {
        const double now = _clock();
        if (_mRecLastSendedTime && now - *_mRecLastSendedTime < kMrecRevenueWindowSeconds) {
            return;
        }
        _mRecLastSendedTime = now;
    }
    const std::string country = _revenueSource ? _revenueSource->CountryCode() : std::string();
    const std::string formatWord(FormatWord(format));
    std::vector<AnalyticsParameter> params{{"adUnitIdentifier", impression.AdUnitIdentifier},
                                           {"ad_format", formatWord},
                                           {"value", impression.Revenue},
                                           {"currency", "USD"},
                                           {"ad_source", impression.NetworkName},
                                           {"affiliation", "Google Store"}};
    // Only the analytics event leaves the country out for interstitials; the attribution report
    // below carries it for all formats.
    if (format != AdFormat::Interstitial) {
        params.emplace_back("location", country);
    }
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // revenue; neither report is sent for those.
    if (!(impression.Revenue > 0.0)) {
        return;
    }
    Send("purchase", params);
    // The same revenue goes to the attribution SDK under its own parameter names, with the amount
    // and currency as direct arguments instead of parameters.
    platform::AttributionSdk::LogAdRevenue(
        impression.NetworkName, platform::AttributionSdk::kMediationNetwork, "USD", impression.Revenue,
        {{"adUnitIdentifier", impression.AdUnitIdentifier},
         {"ParameterAdFormat", formatWord},
         {"ParameterAffiliation", "Google Store"},
         {"ParameterLocation", country}});
}

} // namespace stopgo::integration
