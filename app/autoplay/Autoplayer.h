#pragma once

#include "app/autoplay/ObstacleLookahead.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {
class GameManager;
class PlayerController;
} // namespace stopgo::gameplay

namespace stopgo::app {

// Plays levels the way a player would, through synthetic presses and releases only: it holds the
// finger while the road ahead is clear of obstacles and lifts it when one comes within stopping
// distance. It leaves each screen through its button as a player would: it taps the lobby's Play
// button, the level-complete screen's Collect and the level-failed screen's Restart once a touch
// would reach them; where a screen is not there it does what that button does itself
// (GameManager::Play, loading the next level, the restart signal). It plays its number of levels;
// a failed run is restarted, up to kMaxTries tries, and the level's last try ends with a line
//     level <n> <levelName>: <complete|failed> coins=<c> time=<simulated seconds>
// (n is the level number the player sees); Summary() gives `autoplay: <k> of <N> levels complete`.
// A level still failed after its tries counts as played; the next one restarts it, as nothing lets
// a player skip a level.
class Autoplayer {
public:
    using StatusFn = std::function<void(const std::string&)>;

    // Attempts that take longer than this (simulated seconds) count as failed.
    static constexpr float kAttemptTimeout = 240.f;
    // A stretch of road kept clear beyond the stopping distance.
    static constexpr float kSafetyMargin = 7.f;
    // Waiting before an obstacle, the probes that stayed blocked all this while are a part that never
    // leaves the road (a spinner's hub): from then on they no longer hold the character back.
    static constexpr float kPersistentAfter = 1.5f;
    // How long it keeps running once it goes past such a part.
    static constexpr float kDashSeconds = 0.6f;
    // After this long at a standstill it goes anyway.
    static constexpr float kMaxWait = 8.f;
    // Tries per level before it counts as failed.
    static constexpr int kMaxTries = 5;
    // A tap that did not move the game on (the button was not listening yet) is repeated after this.
    static constexpr float kRetapAfter = 1.f;
    // A screen whose button never becomes active is left the direct way after this (unscaled seconds).
    static constexpr float kButtonWait = 10.f;

    // The screens and buttons (platform::UiPath paths) it leaves states through.
    struct Exits {
        std::string_view lobbyScreen = "LobbyScreen";
        std::string_view playButton = "LobbyScreen/PlayButton";
        std::string_view completeScreen = "LevelCompleteScreen";
        std::string_view collectButton = "LevelCompleteScreen/CollectButton";
        std::string_view failedScreen = "LevelFailedScreen";
        std::string_view restartButton = "LevelFailedScreen/RestartButton";
    };

    // With the game's own screens, or with others (a test's stand-ins).
    Autoplayer(int levels, StatusFn status);
    Autoplayer(int levels, StatusFn status, Exits exits);

    // Once a frame, before Engine::Step, from the frame on which start-up has reached the lobby.
    void BeforeStep();

    bool Finished() const { return _played >= _levels; }
    int Played() const { return _played; }
    int Completed() const { return _completed; }
    std::string Summary() const;

    // The stopping distance at a speed, with the margin: how far ahead the road must be clear.
    static float LookaheadFor(float speed, float changeSpeedDuration);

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
    void Hold(bool held);
    void Report(bool complete);

    int _levels;
    StatusFn _status;
    Exits _exits;
    Phase _phase = Phase::WaitingForStart;
    int _played = 0;
    int _completed = 0;
    bool _held = false;
    double _attemptStart = 0.0;
    float _waited = 0.f;
    float _forcedFor = 0.f;
    float _waitPosition = -1.f;
    std::vector<char> _blocked;
    std::vector<char> _persistent; // blocked in every probe since the character stopped here
    int _tries = 0;          // failed tries of the level being played
    int _levelNumber = 0;    // as the player sees it, taken when the attempt starts
    bool _leavingComplete = false;
    bool _playTapped = false;
    float _buttonWaited = 0.f; // since the screen was first looked for
    float _sinceTap = 0.f;
    bool _tapped = false;
    std::string _levelName;
    ObstacleLookahead _lookahead;
};

} // namespace stopgo::app
