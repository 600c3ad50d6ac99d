#pragma once

#include "Envelope.h"
#include "Wave.h"

#include <cmath>
#include <cstdint>

namespace stopgo::tools {

// The frequency of a MIDI note number (69 is A4, 440 Hz; 60 is middle C).
inline float NoteHz(int midi) {
    return 440.f * std::exp2(static_cast<float>(midi - 69) / 12.f);
}

// One oscillator note inside a sound. Sweeps (pitch and low-pass) are exponential over the whole
// note, hold plus release.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0.f; // seconds into the sound
    float hold = 0.1f; // seconds before the release starts
    float startHz = 440.f;
    float endHz = 0.f; // 0: no pitch sweep
    Envelope envelope;
    float gain = 0.5f;
    float duty = 0.5f; // square waves: the fraction of the cycle that is high
    float phase = 0.f; // where in its cycle the oscillator starts, 0..1
    float vibratoHz = 0.f;
    float vibratoSemitones = 0.f;
    float lowPassHz = 0.f;    // 0: unfiltered
    float lowPassEndHz = 0.f; // 0: fixed cut-off
    std::uint32_t seed = 1;   // noise

    float Length() const { return hold + envelope.release; }
};

} // namespace stopgo::tools
