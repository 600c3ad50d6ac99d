#pragma once

#include "platform/rx/Subscription.h"

namespace stopgo::gameplay {

// How long the player has been running the level, in seconds of scaled time (it slows with the
// finish slow motion and stands still at time scale 0). Counts on the every-frame stream.
class LevelPlayTimer {
public:
    float PlayTime() const { return _playTime; }
    bool IsCounting() const { return _cancelUpdate.IsActive(); }

    // From 0, replacing a running count (Launch).
    void Start();
    // Counting ends, the time is kept (a hit, PreFail).
    void Pause();
    // Counting resumes from the kept time; a running count stays single (Revive).
    void Continue();
    // Counting ends (Fail, Finish).
    void Stop();

private:
    void Count();

    float _playTime = 0.f;
    platform::Subscription _cancelUpdate;
};

} // namespace stopgo::gameplay
