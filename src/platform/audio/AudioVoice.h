#pragma once

#include "platform/audio/AudioClip.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace stopgo::platform {

// One playing one-shot, as the backend and tests see it (a copy; see AudioSystem::Voices).
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip; // never null
    float volume = 1.f;                    // 0..1, before the master volume
    float pitch = 1.f;                     // playback speed: 2 is an octave up and half as long
    bool spatial = false;                  // true: played at `position` (world space); false: 2D
    glm::vec3 position{0.f};
    double startTime = 0.0;      // Time::UnscaledTimeSinceStart when it started
    std::int64_t startFrame = 0; // Time::FrameCount when it started: that frame's tick skips it
    double elapsed = 0.0;        // seconds of the clip played by game time (unscaled step x pitch)
    double mixCursor = 0.0;      // the mixer's read position in clip frames (audio thread)

    double Length() const { return clip->Duration() / pitch; } // seconds of real time
    float Progress() const {                                   // 0 at the start, 1 when done
        const double d = clip->Duration();
        return d > 0.0 ? static_cast<float>(elapsed < d ? elapsed / d : 1.0) : 1.f;
    }
};

} // namespace stopgo::platform
