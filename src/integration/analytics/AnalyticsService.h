#pragma once

#include "frame/services/IAnalyticsService.h"
#include "integration/analytics/AdImpression.h"
#include "platform/rx/Subscription.h"
#include "platform/sdk/analytics/AnalyticsParameter.h"
#include "types/AdWatchedData.h"
#include "types/ChallengeFinishData.h"
#include "types/CharacterData.h"
#include "types/LevelData.h"
#include "types/LevelFinishData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::frame {
class IRemoteConfigProvider;
class ISaveRequestHandler;
} // namespace stopgo::frame

namespace stopgo::integration {

class IAdRevenueSource;

// Turns the game's signals into analytics events (levels, challenges, ads, skins, rate-us, the A/B
// group, the rainbow path event) and forwards every paid ad impression to the analytics and
// attribution SDKs. While tracking is off (an ad on screen) only "challenge_start",
// "challenge_finish" and the revenue events go out. A root-scope single instance.
class AnalyticsService final : public frame::IAnalyticsService {
public:
    using Clock = std::function<double()>; // monotonic seconds
    static constexpr double kMrecRevenueWindowSeconds = 1.0;

    // revenueSource may be null in a build without the ad-mediation SDK; clock defaults to the
    // engine's real time since start-up.
    AnalyticsService(frame::IRemoteConfigProvider& remoteConfigProvider,
                     frame::ISaveRequestHandler& saveRequests, IAdRevenueSource* revenueSource = nullptr,
                     Clock clock = {});
    ~AnalyticsService() override;

    // Subscribes the revenue callbacks, then the signals; a second call does nothing.
    void Init() override;
    void Dispose();

    bool TrackingEnabled() const { return _trackingEnabled; }
    void SetTrackingEnabled(bool enabled) { _trackingEnabled = enabled; }

    // One paid impression of format (the ad-mediation SDK's callback).
    void OnAdRevenuePaid(AdFormat format, const AdImpression& impression);

    // ceil(progress x 100) and ceil(seconds) as the events send them.
    static int ProgressPercent(float progress);
    static int PlayTimeSeconds(float seconds);

private:
    // What the finish and ad-watch events need of the level last started.
    struct StartedLevel {
        std::string Name;
        types::LevelType Type = types::LevelType::Normal;
    };

    void Send(std::string_view name, const std::vector<platform::AnalyticsParameter>& params);
    std::vector<platform::AnalyticsParameter> LevelParams(const StartedLevel& level, bool challenge) const;
    std::string LevelNumber(types::LevelType type) const;
    std::string LevelRandom() const;

    void OnLevelStarted(const types::LevelData& level);
    void OnChallengeLevelStarted(const types::LevelData& level);
    void OnLevelFinished(const types::LevelFinishData& data, std::string_view result);
    void OnChallengeLevelFinished(const types::ChallengeFinishData& data, std::string_view result);
    void OnChallengeStarted(const std::string& levelName, const std::string& entryPoint);
    void OnChallengeFinished(std::string_view result);
    void OnAdEvent(std::string_view name, const types::AdWatchedData& data);
    void OnAdWatch(const types::AdWatchedData& data);
    void OnCharacterUnlocked(const types::CharacterData& character);
    void OnRateUs(const std::string& reason, int stars);
    void OnAbGroup(const std::string& action);
    void OnRainbowPathStart();
    void OnRainbowPathProgress(int stage);
    void OnRainbowPathFinish();
    void OnSocialEvent(const std::string& name);

    bool _trackingEnabled = true;
    frame::IRemoteConfigProvider& _remoteConfigProvider;
    frame::ISaveRequestHandler& _saveRequests;
    IAdRevenueSource* _revenueSource;
    Clock _clock;
    std::optional<StartedLevel> _levelData;
    std::optional<double> _mRecLastSendedTime;
    platform::SubscriptionBag _disposables;
    bool _isInitialized = false;
    std::vector<std::string> _challengeLevel; // level name, entry point of the last challenge start
};

} // namespace stopgo::integration
