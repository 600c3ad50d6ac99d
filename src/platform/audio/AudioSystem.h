#pragma once

#include "platform/audio/AudioVoice.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// One-shot playback: the list of playing voices is the game's sound, kept by game time so it is
// the same headless and in a window; the backend turns it into samples with MixInto.
//
// Threads: every call but MixInto is main-thread only. MixInto runs on the audio device's thread;
// one mutex guards the voice list, the volume and the mute flag. The main thread holds it only
// to edit the list, the mixer for one buffer (24 voices of a 512-frame buffer: microseconds).
// Make one main-thread call (SetMuted at start-up) before the device starts, so the class-level
// state is created on the main thread. A voice leaves the list by game time; the device fills its
// buffers ahead of what it plays, so it has normally mixed a voice's end by then.
class AudioSystem {
public:
    static constexpr std::size_t kMaxVoices = 24; // a new voice beyond this drops the oldest
    static constexpr int kOutputRate = AudioClip::kSampleRate;

    // 0..1 (clamped), applied when mixing; the game's sound switch is SetMuted.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    // Muted voices still play (start, advance, finish) but mix to silence.
    static void SetMuted(bool muted);
    static bool IsMuted();

    // Starts the named clip (AudioClips) once, at a world position or without one (2D). volume is
    // clamped to 0..1, pitch to 0.1..4. An unknown clip plays nothing (AudioClips logs it once);
    // returns whether a voice started.
    static bool PlayOneShot(std::string_view clipName, glm::vec3 worldPosition, float volume = 1.f,
                            float pitch = 1.f);
    static bool PlayOneShot2D(std::string_view clipName, float volume = 1.f, float pitch = 1.f);

    // Once per frame: advances every voice by the unscaled step (so sounds go on while the game is
    // paused with time scale 0) and drops the finished ones. A voice started during this frame is
    // not advanced until the next one, wherever in the frame the tick runs.
    static void Tick();

    // The playing voices, oldest first (a copy, taken under the lock).
    static std::vector<AudioVoice> Voices();
    static void StopAll();

    // Audio thread: writes `frames` interleaved stereo frames (2 x frames floats, 44.1 kHz) of the
    // playing voices into stereoOut, replacing its contents, scaled by the master volume (silence when
    // muted) and clamped to [-1, 1]. Each voice keeps its own read position, so the sound is
    // continuous however the device's buffers fall against frames; positions are the backend's to
    // pan or attenuate, this mixer plays every voice centred at its volume.
    static void MixInto(float* stereoOut, std::size_t frames);
};

} // namespace stopgo::platform
