/*
 * Adds up scaled frame time while its subscription is active; pausing only drops the subscription.
 */
#include "gameplay/flow/LevelPlayTimer.h"

#include "platform/core/Time.h"
#include "platform/rx/FrameStreams.h"

namespace stopgo::gameplay {

void LevelPlayTimer::Count() {
    _cancelUpdate = platform::FrameStreams::EveryUpdate([this] { _playTime += platform::Time::DeltaTime(); });
}

void LevelPlayTimer::Start() {
    _playTime = 0.f;
    Count();
}

void LevelPlayTimer::Pause() {
    _cancelUpdate.Dispose();
}

void LevelPlayTimer::Continue() {
    // Only a stopped count subscribes again, and _playTime is not reset as in Start.
    if (!IsCounting()) {
        Count();
    }
}

void LevelPlayTimer::Stop() {
    _cancelUpdate.Dispose();
}

} // namespace stopgo::gameplay
