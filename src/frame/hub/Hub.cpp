/*
 * Gives the static signals their storage and empties them through one function, which a reset hook
 * at the end of the file calls. A new signal needs three entries: the declaration in the header, a
 * definition here and a Clear in ClearAll. Without the definition, code that uses the signal fails
 * to link; without the Clear everything builds, but its subscribers outlive a reset. The
 * definitions and the clears follow the header's order, which makes a gap easy to spot.
 */
#include "frame/hub/Hub.h"

#include "platform/core/StaticReset.h"

namespace stopgo::frame::Data {

// decltype takes the type from the header, here Signal<int, types::LevelData>, so a payload is
// changed in one place. The name stands without extra parentheses: decltype((x)) would give a
// reference type and no longer match the declaration.
decltype(Hub::LevelLoaded) Hub::LevelLoaded;
decltype(Hub::ChallengeLevel) Hub::ChallengeLevel;
decltype(Hub::LevelStarted) Hub::LevelStarted;
decltype(Hub::LevelStartedAnalytic) Hub::LevelStartedAnalytic;
decltype(Hub::ChallengeLevelStartedAnalytic) Hub::ChallengeLevelStartedAnalytic;
decltype(Hub::ChallengeLevelFinishAnalytic) Hub::ChallengeLevelFinishAnalytic;
decltype(Hub::ChallengeRestartAnalytic) Hub::ChallengeRestartAnalytic;
// The ForGD signals carry other payloads than the challenge signals above: two strings at the
// start and nothing at the finish or the restart, against LevelData and ChallengeFinishData. A
// handler cannot be moved from one set to the other without changing its parameters.
decltype(Hub::ChallengeStartedAnalyticForGD) Hub::ChallengeStartedAnalyticForGD;
decltype(Hub::ChallengeFinishAnalyticForGD) Hub::ChallengeFinishAnalyticForGD;
decltype(Hub::ChallengeRestartAnalyticForGD) Hub::ChallengeRestartAnalyticForGD;
decltype(Hub::PreLevelFailed) Hub::PreLevelFailed;
decltype(Hub::LevelFailed) Hub::LevelFailed;
decltype(Hub::LevelComplete) Hub::LevelComplete;
decltype(Hub::LevelFinish) Hub::LevelFinish;
decltype(Hub::NormalLevelFinish) Hub::NormalLevelFinish;
decltype(Hub::MapLobbyScreenClosed) Hub::MapLobbyScreenClosed;
decltype(Hub::MapOpened) Hub::MapOpened;
decltype(Hub::MapClosed) Hub::MapClosed;
// This signal and the next two share the type Signal<types::AdWatchedData>, so the compiler does
// not notice a handler attached to the wrong one. AdCompleted differs: it takes the ad type and
// the placement.
decltype(Hub::AdAvailable) Hub::AdAvailable;
decltype(Hub::AdStarted) Hub::AdStarted;
decltype(Hub::AdWatch) Hub::AdWatch;
decltype(Hub::AdCompleted) Hub::AdCompleted;
decltype(Hub::LevelProgressChanged) Hub::LevelProgressChanged;
decltype(Hub::Revive) Hub::Revive;
// Has the same payload type as LevelFinish, so a handler written for one also compiles on the
// other.
decltype(Hub::Restart) Hub::Restart;
decltype(Hub::CoinsValueChanged) Hub::CoinsValueChanged;
decltype(Hub::HookupCamera) Hub::HookupCamera;
decltype(Hub::CharacterUnlocked) Hub::CharacterUnlocked;
decltype(Hub::CharacterChanged) Hub::CharacterChanged;
decltype(Hub::LevelCoinsChanged) Hub::LevelCoinsChanged;
decltype(Hub::PickUpCoins) Hub::PickUpCoins;
decltype(Hub::ShopScrolled) Hub::ShopScrolled;
decltype(Hub::ShopClosed) Hub::ShopClosed;
decltype(Hub::OnScreenChange) Hub::OnScreenChange;
decltype(Hub::DetectRateUsTriggers) Hub::DetectRateUsTriggers;
decltype(Hub::HideRateUs) Hub::HideRateUs;
decltype(Hub::TrackRateUs) Hub::TrackRateUs;
decltype(Hub::TrackAbGroup) Hub::TrackAbGroup;
decltype(Hub::RewardedVideoLoaded) Hub::RewardedVideoLoaded;
decltype(Hub::ShowBanner) Hub::ShowBanner;
decltype(Hub::HideBanner) Hub::HideBanner;
decltype(Hub::ShowInterstitial) Hub::ShowInterstitial;
decltype(Hub::ShowRewardedVideo) Hub::ShowRewardedVideo;
decltype(Hub::OnRewardedAdFailed) Hub::OnRewardedAdFailed;
decltype(Hub::AnalyticsTrackingEnabled) Hub::AnalyticsTrackingEnabled;
decltype(Hub::TrackSocialEvent) Hub::TrackSocialEvent;
// A platform::CallbackList, not a Signal; decltype lets it be defined in the same form as its
// neighbours.
decltype(Hub::ShowGDPR) Hub::ShowGDPR;
decltype(Hub::GDPRUpdated) Hub::GDPRUpdated;
decltype(Hub::RainbowPathStart) Hub::RainbowPathStart;
decltype(Hub::RainbowPathFinish) Hub::RainbowPathFinish;
decltype(Hub::RainbowPathStateUpdate) Hub::RainbowPathStateUpdate;
decltype(Hub::RainbowPathProgress) Hub::RainbowPathProgress;
decltype(Hub::RainbowPathPlayersCountChange) Hub::RainbowPathPlayersCountChange;
decltype(Hub::ShowRainbowPathRoot) Hub::ShowRainbowPathRoot;
decltype(Hub::OnPopUpChange) Hub::OnPopUpChange;
decltype(Hub::RainbowPathTimeLeft) Hub::RainbowPathTimeLeft;
decltype(Hub::SpawnFakePlayer) Hub::SpawnFakePlayer;
// From here on the names are spelled RainBow with a capital B, unlike the RainbowPath signals
// above, so a case-sensitive search for one spelling misses the other.
decltype(Hub::MoveToPointOnRainBowPathInstant) Hub::MoveToPointOnRainBowPathInstant;
decltype(Hub::MoveToPointOnRainBowPathAnimation) Hub::MoveToPointOnRainBowPathAnimation;
decltype(Hub::RainBowPathShowMoveOnButton) Hub::RainBowPathShowMoveOnButton;
decltype(Hub::RainBowPathFailCoolDownCompleted) Hub::RainBowPathFailCoolDownCompleted;
decltype(Hub::RainBowPathDayCoolDownCompleted) Hub::RainBowPathDayCoolDownCompleted;

// Empties the signals but leaves the objects in place, so later code subscribes to the same ones;
// whoever still wants to listen after a reset has to subscribe again. The hook that calls this is
// defined below the signals in the same file, and is therefore constructed after them.
void Hub::ClearAll() {
    LevelLoaded.Clear();
    ChallengeLevel.Clear();
    LevelStarted.Clear();
    LevelStartedAnalytic.Clear();
    ChallengeLevelStartedAnalytic.Clear();
    ChallengeLevelFinishAnalytic.Clear();
    ChallengeRestartAnalytic.Clear();
    ChallengeStartedAnalyticForGD.Clear();
    ChallengeFinishAnalyticForGD.Clear();
    ChallengeRestartAnalyticForGD.Clear();
    PreLevelFailed.Clear();
    LevelFailed.Clear();
    LevelComplete.Clear();
    LevelFinish.Clear();
    NormalLevelFinish.Clear();
    MapLobbyScreenClosed.Clear();
    MapOpened.Clear();
    MapClosed.Clear();
    AdAvailable.Clear();
    AdStarted.Clear();
    AdWatch.Clear();
    AdCompleted.Clear();
    LevelProgressChanged.Clear();
    Revive.Clear();
    Restart.Clear();
    CoinsValueChanged.Clear();
    HookupCamera.Clear();
    CharacterUnlocked.Clear();
    CharacterChanged.Clear();
    LevelCoinsChanged.Clear();
    PickUpCoins.Clear();
    ShopScrolled.Clear();
    ShopClosed.Clear();
    OnScreenChange.Clear();
    DetectRateUsTriggers.Clear();
    HideRateUs.Clear();
    TrackRateUs.Clear();
    TrackAbGroup.Clear();
    RewardedVideoLoaded.Clear();
    ShowBanner.Clear();
    HideBanner.Clear();
    ShowInterstitial.Clear();
    ShowRewardedVideo.Clear();
    OnRewardedAdFailed.Clear();
    AnalyticsTrackingEnabled.Clear();
    TrackSocialEvent.Clear();
    ShowGDPR.Clear();
    GDPRUpdated.Clear();
    RainbowPathStart.Clear();
    RainbowPathFinish.Clear();
    RainbowPathStateUpdate.Clear();
    RainbowPathProgress.Clear();
    RainbowPathPlayersCountChange.Clear();
    ShowRainbowPathRoot.Clear();
    OnPopUpChange.Clear();
    RainbowPathTimeLeft.Clear();
    SpawnFakePlayer.Clear();
    MoveToPointOnRainBowPathInstant.Clear();
    MoveToPointOnRainBowPathAnimation.Clear();
    RainBowPathShowMoveOnButton.Clear();
    RainBowPathFailCoolDownCompleted.Clear();
    RainBowPathDayCoolDownCompleted.Clear();
}

namespace {
// Lives in this file so that any use of a Hub signal links it in.
[[maybe_unused]] platform::StaticResetHook resetHook{[] { Hub::ClearAll(); }};
} // namespace

} // namespace stopgo::frame::Data
