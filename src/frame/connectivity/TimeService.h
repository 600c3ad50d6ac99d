#pragma once

namespace stopgo::frame {

// Stops and restarts game time for the network waiting screen.
class TimeService {
public:
    // Time scale 0: scaled routines, tweens and physics stand still; real-time waits go on. The
    // scale in force is kept for Resume; a second Pause keeps the first one's.
    void Pause();
    // Gives back the scale in force before the pause (the finish's slow motion goes on where it
    // stopped). Without a pause before it, the scale is left alone.
    void Resume();
    bool IsPaused() const { return _isPaused; }

private:
    bool _isPaused = false;
    float _scaleBeforePause = 1.f;
};

} // namespace stopgo::frame
