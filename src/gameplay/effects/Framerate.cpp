/*
 * Passes its stored rate to the platform once, on waking.
 */
#include "gameplay/effects/Framerate.h"

#include "platform/core/Time.h"

namespace stopgo::gameplay {

void Framerate::Awake() {
    platform::Time::SetTargetFrameRate(_targetFrameRate);
}

} // namespace stopgo::gameplay
