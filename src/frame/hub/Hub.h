#pragma once

#include "platform/rx/CallbackList.h"
#include "toolkit/signals/Signal.h"
#include "types/AdType.h"
#include "types/AdWatchedData.h"
#include "types/ChallengeFinishData.h"
#include "types/CharacterData.h"
#include "types/EPopupType.h"
#include "types/EScreenType.h"
#include "types/LevelData.h"
#include "types/LevelFinishData.h"

#include <functional>
#include <string>

namespace stopgo::platform {
class Camera;
}

namespace stopgo::frame::Data {

// The game-wide signals through which the subsystems talk without referencing each other. Class-level:
// created before the game starts and kept across scene loads, so a subscriber that lives in a scene
// ties its handle to its object. Firing is synchronous; subscribers may fire other signals.
class Hub {
public:
    template <class... T> using Signal = toolkit::SignalsFramework::Signal<T...>;

    // A level has been built and is ready (level index, level).
    static Signal<int, types::LevelData> LevelLoaded;
    // A challenge level has been loaded (its index).
    static Signal<int> ChallengeLevel;
    // The player stands at the start of a level.
    static Signal<> LevelStarted;
    // A normal or bonus level run begins.
    static Signal<types::LevelData> LevelStartedAnalytic;
    // A challenge level run begins.
    static Signal<types::LevelData> ChallengeLevelStartedAnalytic;
    // A challenge level was won.
    static Signal<types::ChallengeFinishData> ChallengeLevelFinishAnalytic;
    // A challenge level was lost.
    static Signal<types::ChallengeFinishData> ChallengeRestartAnalytic;
    // A challenge level was entered (level name, entry point).
    static Signal<std::string, std::string> ChallengeStartedAnalyticForGD;
    // A challenge level was won (challenge finish report).
    static Signal<> ChallengeFinishAnalyticForGD;
    // A challenge level was lost (challenge finish report).
    static Signal<> ChallengeRestartAnalyticForGD;
    // The run was stopped by a hit or the countdown (progress).
    static Signal<float> PreLevelFailed;
    // A level attempt is given up.
    static Signal<> LevelFailed;
    // The Complete state was entered.
    static Signal<> LevelComplete;
    // The finish line was reached.
    static Signal<types::LevelFinishData> LevelFinish;
    // A normal level was finished.
    static Signal<> NormalLevelFinish;
    // The player left the map screen.
    static Signal<> MapLobbyScreenClosed;
    // The world map has been loaded.
    static Signal<> MapOpened;
    static Signal<> MapClosed;
    // An ad show was attempted.
    static Signal<types::AdWatchedData> AdAvailable;
    // An ad began to show or failed to show.
    static Signal<types::AdWatchedData> AdStarted;
    // An ad ended (or a banner loaded).
    static Signal<types::AdWatchedData> AdWatch;
    // An interstitial was closed or a rewarded ad paid (type, placement).
    static Signal<types::AdType, std::string> AdCompleted;
    // The run's progress changed.
    static Signal<float> LevelProgressChanged;
    // Continue the failed level from the same place.
    static Signal<> Revive;
    // The failed level is restarted.
    static Signal<types::LevelFinishData> Restart;
    // The coin balance changed (new balance).
    static Signal<int> CoinsValueChanged;
    // The UI camera exists (transient: do not store the pointer).
    static Signal<platform::Camera*> HookupCamera;
    // A skin was unlocked.
    static Signal<types::CharacterData> CharacterUnlocked;
    // The selected skin changed.
    static Signal<types::CharacterData> CharacterChanged;
    // The level's collected coins changed.
    static Signal<int> LevelCoinsChanged;
    // A coin pick-up was collected (coins picked up).
    static Signal<int> PickUpCoins;
    static Signal<> ShopScrolled;
    static Signal<> ShopClosed;
    static Signal<types::EScreenType> OnScreenChange;
    // Test whether to offer rate-us.
    static Signal<> DetectRateUsTriggers;
    static Signal<> HideRateUs;
    // Rate-us result (reason, stars 1 to 5, 0 when closed without rating).
    static Signal<std::string, int> TrackRateUs;
    // The A/B group changed ("add" or "remove").
    static Signal<std::string> TrackAbGroup;
    // A rewarded ad has loaded.
    static Signal<> RewardedVideoLoaded;
    // Show the banner.
    static Signal<> ShowBanner;
    // Hide the banner.
    static Signal<> HideBanner;
    // Request an interstitial (placement).
    static Signal<std::string> ShowInterstitial;
    // Request a rewarded ad (callback on reward, placement).
    static Signal<std::function<void()>, std::string> ShowRewardedVideo;
    // A rewarded ad failed to load (the SDK's error code).
    static Signal<int> OnRewardedAdFailed;
    // Pause (false) or resume (true) ordinary analytics.
    static Signal<bool> AnalyticsTrackingEnabled;
    // Send an app event to the social SDK (event name).
    static Signal<std::string> TrackSocialEvent;
    // A plain callback list that nothing invokes; the GDPR screen adds its handler.
    static platform::CallbackList<> ShowGDPR;
    // The GDPR answer changed.
    static Signal<> GDPRUpdated;
    // A rainbow path run starts.
    static Signal<> RainbowPathStart;
    // A rainbow path run ends with its prize.
    static Signal<> RainbowPathFinish;
    // The event's state changed.
    static Signal<> RainbowPathStateUpdate;
    // A stage of the event was passed (stages passed).
    static Signal<int> RainbowPathProgress;
    // The simulated player count changed (players left).
    static Signal<int> RainbowPathPlayersCountChange;
    // Show the event's screen (true) or the lobby (false).
    static Signal<bool> ShowRainbowPathRoot;
    static Signal<types::EPopupType> OnPopUpChange;
    // A cooldown's remaining time, each second.
    static Signal<std::string> RainbowPathTimeLeft;
    // Place a simulated player on the path (whether it is the player).
    static Signal<bool> SpawnFakePlayer;
    // Put the player's figure on a point at once.
    static Signal<int> MoveToPointOnRainBowPathInstant;
    // Move the player's figure to a point by animation.
    static Signal<int> MoveToPointOnRainBowPathAnimation;
    // Show or hide the move-on button.
    static Signal<bool> RainBowPathShowMoveOnButton;
    // The retry cooldown after a lost run has ended.
    static Signal<> RainBowPathFailCoolDownCompleted;
    // The event day has ended.
    static Signal<> RainBowPathDayCoolDownCompleted;

    // Ends every subscription; the class-level reset between runs and tests calls it.
    static void ClearAll();
};

} // namespace stopgo::frame::Data
