#pragma once

#include "Tone.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace stopgo::tools {

// A mono 44.1 kHz sound built from tones. The same tones always give the same samples.
class Synth {
public:
    static constexpr int kSampleRate = 44100;

    // At least `seconds` long (loops set their exact length); tones extend it as needed.
    explicit Synth(float seconds = 0.f);

    void Add(const Tone& tone);
    // The tone once per frequency, each `step` seconds after the previous one.
    void Arpeggio(Tone tone, std::initializer_list<float> hz, float step);
    // The tone once per frequency, all at its start, the gain shared between them.
    void Chord(Tone tone, std::initializer_list<float> hz);

    // Scales the sound so its loudest sample is `peak` (0..1).
    void Normalize(float peak);
    std::vector<std::int16_t> ToPcm16() const;
    float Seconds() const { return static_cast<float>(_samples.size()) / kSampleRate; }

private:
    std::vector<float> _samples;
};

} // namespace stopgo::tools
