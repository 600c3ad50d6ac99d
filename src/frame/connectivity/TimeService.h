#pragma once

namespace stopgo::frame {

// Stops and restarts game time for the network waiting screen.
class TimeService {
public:
    // Time scale 0: scaled routines, tweens and physics stand still; real-time waits go on.
    void Pause();
    // Time scale 1.
    void Resume();
};

} // namespace stopgo::frame
