#pragma once

#include "app/autoplay/ObstacleLookahead.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {
class GameManager;
class PlayerController;
} // namespace stopgo::gameplay

namespace stopgo::app {

// Plays levels the way a player would, through synthetic presses and releases only: it holds the
// finger while a run on is safe and lifts it when it is not. Safe means it can still stop short of
// every obstacle's reach, or run on through one while, as far as ObstacleLookahead foresees, no part
// of it comes into the character's way; it waits before an obstacle it cannot foresee yet until it
// has watched it for a whole cycle. It leaves each screen through its button as a player would: it
// taps the lobby's Play button, the level-complete screen's Collect and the level-failed screen's
// Restart once a touch would reach them; where a screen is not there it does what that button does
// itself (GameManager::Play, loading the next level, the restart signal). It plays its number of
// levels; a failed run is restarted, up to kMaxTries tries, and the level's last try ends with a line
//     level <n> <levelName>: <complete|failed> coins=<c> time=<simulated seconds>
// (n is the level number the player sees); Summary() gives `autoplay: <k> of <N> levels complete`.
// A level still failed after its tries counts as played; the next one restarts it, as nothing lets
// a player skip a level.
class Autoplayer {
public:
    using StatusFn = std::function<void(const std::string&)>;

    // Attempts that take longer than this (simulated seconds) count as failed.
    static constexpr float kAttemptTimeout = 240.f;
    // The longest run it plans before the stop that ends it (frames).
    static constexpr int kPlanFrames = 90;
    // After this long at a standstill it goes anyway, for kDashSeconds.
    static constexpr float kMaxWait = 15.f;
    static constexpr float kDashSeconds = 1.f;
    // Tries per level before it counts as failed.
    static constexpr int kMaxTries = 5;
    // A tap that did not move the game on (the button was not listening yet) is repeated after this.
    static constexpr float kRetapAfter = 1.f;
    // A screen whose button never becomes active is left the direct way after this (unscaled seconds).
    static constexpr float kButtonWait = 10.f;
    // With no attempt begun or ended for this long (unscaled seconds) the game is stuck: a level that
    // cannot be built, a popup nothing answers. Longer than any attempt can last.
    static constexpr float kStuckAfter = kAttemptTimeout + 60.f;
    // The close button of a full-screen ad, which it taps once the ad's countdown has ended.
    static constexpr std::string_view kAdCloseButton = "AdOverlay/Fullscreen/CloseButton";
    // After an ad has gone it touches nothing for this long (unscaled seconds).
    static constexpr float kAdSettleSeconds = 0.5f;

    // The screens and buttons (platform::UiPath paths) it leaves states through.
    struct Exits {
        std::string_view lobbyScreen = "LobbyScreen";
        std::string_view playButton = "LobbyScreen/PlayButton";
        std::string_view completeScreen = "LevelCompleteScreen";
        std::string_view collectButton = "LevelCompleteScreen/CollectButton";
        std::string_view failedScreen = "LevelFailedScreen";
        std::string_view restartButton = "LevelFailedScreen/RestartButton";
        std::string_view conflictOverlay = "SaveConflictOverlay";
        std::string_view conflictCloudCard = "SaveConflictOverlay/CloudSave";
        std::string_view conflictLocalCard = "SaveConflictOverlay/LocalSave";
        std::string_view conflictUseButton = "SaveConflictOverlay/UseButton";
    };

    // With the game's own screens, or with others (a test's stand-ins).
    Autoplayer(int levels, StatusFn status);
    Autoplayer(int levels, StatusFn status, Exits exits);

    // Once a frame, before Engine::Step, from the frame on which start-up has reached the lobby.
    void BeforeStep();
    // Once a frame, before Engine::Step, from the first frame on: answers the save-conflict overlay
    // as a player would, keeping the card that shows the higher level (this device's on a tie), with
    // a `popup: SaveConflictOverlay` line when it first sees it.
    void AnswerOverlays();

    bool Finished() const { return _played >= _levels; }
    // What it has been waiting for since kStuckAfter without progress; empty while it is not stuck.
    std::string Stuck() const;
    int Played() const { return _played; }
    int Completed() const { return _completed; }
    std::string Summary() const;

private:
    // WaitingForStart: the level stands at its start (or is being loaded); Leaving: a finished
    // attempt waits for its screen's button.
    enum class Phase { WaitingForStart, Running, Leaving };
    enum class Press { Tapped, Waiting, Absent };

    void BeginAttempt(const gameplay::GameManager& manager);
    void Leave(bool complete, gameplay::GameManager& manager);
    // Taps the button once a touch would reach it (again after kRetapAfter); Absent when neither
    // the screen nor the button is there, or the button kept away for kButtonWait.
    Press PressButton(std::string_view screen, std::string_view button);
    void ResetPress();
    void Drive(gameplay::PlayerController& player);
    // True while a full-screen ad is up: nothing else is touched then.
    bool WatchAd();
    // Whether holding on this frame still leaves a way to stop, or to run on, without a touch.
    bool SafeToRun(const gameplay::PlayerController& player) const;
    // Whether the stop begun at `distance` and `speed`, `frame` frames from now, touches nothing
    // and ends outside every obstacle's reach.
    bool StopIsSafe(float distance, float speed, int frame, float step, float ramp) const;
    bool Touches(float from, float to, float ahead) const;
    void Hold(bool held);
    void Report(bool complete);
    // Moves past what the game opened between levels (the day's reward is claimed, an announcement
    // put off with Later, rate-us closed). True while one is open.
    bool AnswerPopups();
    bool AnswerDailyRewards();
    // At the lobby: plays an unlocked bonus level from the special levels screen, as a player would.
    // True while it is busy there.
    bool PlaySpecialLevels();
    bool TapSpecial(std::string_view path);
    void MarkProgress();
    static int CurrentLevelNumber(); // as the player sees it

    int _levels;
    StatusFn _status;
    Exits _exits;
    Phase _phase = Phase::WaitingForStart;
    int _played = 0;
    int _completed = 0;
    bool _held = false;
    double _attemptStart = 0.0;
    double _lastProgress = -1.0; // unscaled time of the last attempt begun or ended; <0: none yet
    float _waited = 0.f;
    float _forcedFor = 0.f;
    float _rampFrom = 0.f; // the speed the ramp of the current press started from
    int _tries = 0;          // failed tries of the level being played
    int _levelNumber = 0;    // as the player sees it, taken when the attempt starts
    bool _leavingComplete = false;
    bool _attemptIsBonus = false; // bonus levels are played on top of the normal levels counted
    int _noBonusBefore = 0;       // the special screen offered none at this level: not asked again
    float _sinceSpecialTap = 1e9f;
    bool _dailyClaimTapped = false; // on the daily rewards screen shown now
    bool _playTapped = false;
    float _buttonWaited = 0.f; // since the screen was first looked for
    float _sinceTap = 0.f;
    bool _tapped = false;
    float _adCloseWait = 0.f;
    float _sinceAdSettle = 0.f;
    std::string _levelName;
    ObstacleLookahead _lookahead;
    bool _conflictShown = false;  // the overlay is up and its line printed
    bool _conflictChosen = false; // the card was tapped; the use button is next
    float _conflictSinceTap = 0.f;
};

} // namespace stopgo::app
