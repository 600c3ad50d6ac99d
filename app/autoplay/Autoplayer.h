#pragma once

#include "app/autoplay/ObstacleLookahead.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace stopgo::gameplay {
class PlayerController;
}

namespace stopgo::app {

// Plays levels the way a player would, through synthetic presses and releases only: it holds the
// finger while the road ahead is clear of obstacles and lifts it when one comes within stopping
// distance. It starts each level as the lobby's Play button does (GameManager::Play), restarts a
// failed one as the level-failed screen does, and loads the next one as the level-complete screen
// does, until it has played its number of levels. Each attempt ends with a status line
//     level <n> <levelName>: <complete|failed> coins=<c> time=<simulated seconds>
// and Summary() gives `autoplay: <k>/<N> complete`.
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
    // The finish sequence asks for Complete once the suitcase has opened; a scene without one would
    // stay in Attraction, so after this long (unscaled seconds) the autoplayer asks itself.
    static constexpr float kAttractionWait = 8.f;

    Autoplayer(int levels, StatusFn status);

    // Once a frame, before Engine::Step, from the frame on which start-up has reached the lobby.
    void BeforeStep();

    bool Finished() const { return _played >= _levels; }
    int Played() const { return _played; }
    int Completed() const { return _completed; }
    std::string Summary() const;

    // The stopping distance at a speed, with the margin: how far ahead the road must be clear.
    static float LookaheadFor(float speed, float changeSpeedDuration);

private:
    enum class Phase { WaitingForStart, Running };

    void Drive(gameplay::PlayerController& player);
    void Hold(bool held);
    void Report(bool complete);

    int _levels;
    StatusFn _status;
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
    float _inAttraction = 0.f;
    std::string _levelName;
    ObstacleLookahead _lookahead;
};

} // namespace stopgo::app
