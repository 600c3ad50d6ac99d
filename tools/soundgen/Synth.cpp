/*
 * Renders tones into one float buffer and converts it to 16-bit PCM. For each sample, Add glides
 * the frequency, advances the phase, shapes the wave, filters it and mixes it in at the envelope's
 * level. Arpeggio and Chord rewrite their own copy of a tone and call Add per frequency. Normalize
 * scales what the buffer holds at that moment, so it belongs after the last Add and before
 * ToPcm16, which clips.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stopgo::tools {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Oscillator(Wave wave, double phase, float duty) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Square:
        return phase < duty ? 1.0 : -1.0;
    case Wave::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Saw:
        return 2.0 * phase - 1.0;
    case Wave::Noise:
        break;
    }
    return 0.0;
}

// xorshift32: the noise is the same on every machine.
double NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
}

// Exponential glide from a to b as t goes 0..1 (a when b is 0).
double Glide(double a, double b, double t) {
    return b > 0.0 && a > 0.0 ? a * std::pow(b / a, t) : a;
}
} // namespace

Synth::Synth(float seconds) : _samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.f) {}

void Synth::Add(const Tone& tone) {
    const auto first = static_cast<std::size_t>(std::lround(tone.start * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.Length() * kSampleRate));
    // Only ever grows the buffer, so tones can be added in any order of start time.
    _samples.resize(std::max(_samples.size(), first + count), 0.f);

    double phase = tone.phase;
    double filtered = 0.0;
    double held = 0.0;
    // Seed 0 becomes 1 because xorshift maps zero to zero, which would hold the noise at -1.
    std::uint32_t noise = tone.seed == 0 ? 1u : tone.seed;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double along = static_cast<double>(i) / static_cast<double>(count);
        double hz = Glide(tone.startHz, tone.endHz, along);
        if (tone.vibratoSemitones != 0.f) {
            hz *= std::exp2(tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        // Accumulating the phase, rather than computing hz * t, keeps the wave continuous while
        // the pitch moves.
        phase += hz / kSampleRate;
        // Each wrap draws a new noise level; the first sample draws one too, or held would stay 0
        // until the first wrap.
        if (phase >= 1.0 || i == 0) {
            phase -= std::floor(phase);
            held = NextNoise(noise);
        }
        double value = tone.wave == Wave::Noise ? held : Oscillator(tone.wave, phase, tone.duty);
        if (tone.lowPassHz > 0.f) {
            const double cutoff = Glide(tone.lowPassHz, tone.lowPassEndHz, along);
            // One-pole low-pass: at a 1000 Hz cut-off, each sample closes about 13% of the gap to
            // the input.
            filtered += (1.0 - std::exp(-kTwoPi * cutoff / kSampleRate)) * (value - filtered);
            value = filtered;
        }
        const float level = tone.envelope.Level(static_cast<float>(t), tone.hold);
        _samples[first + i] += static_cast<float>(value) * level * tone.gain;
    }
}

void Synth::Arpeggio(Tone tone, std::initializer_list<float> hz, float step) {
    const float start = tone.start;
    // With 400 to 200 Hz the ratio is 0.5, so a 600 Hz note ends at 300. Ratio 0 keeps endHz at 0,
    // which Glide reads as no sweep.
    const float sweep = tone.endHz > 0.f ? tone.endHz / tone.startHz : 0.f; // kept per note
    int index = 0;
    for (const float f : hz) {
        tone.start = start + step * static_cast<float>(index++);
        tone.startHz = f;
        tone.endHz = f * sweep;
        tone.seed += 1;
        Add(tone);
    }
}

void Synth::Chord(Tone tone, std::initializer_list<float> hz) {
    tone.gain /= static_cast<float>(std::max<std::size_t>(1, hz.size()));
    const float sweep = tone.endHz > 0.f ? tone.endHz / tone.startHz : 0.f;
    for (const float f : hz) {
        tone.startHz = f;
        tone.endHz = f * sweep;
        tone.seed += 1;
        Add(tone);
    }
}

void Synth::Normalize(float peak) {
    float loudest = 0.f;
    for (const float s : _samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0.f) {
        for (float& s : _samples) {
            s *= peak / loudest;
        }
    }
}

std::vector<std::int16_t> Synth::ToPcm16() const {
    std::vector<std::int16_t> pcm(_samples.size());
    std::transform(_samples.begin(), _samples.end(), pcm.begin(), [](float s) {
        // Full scale is symmetric: -1 becomes -32767, so -32768 never occurs.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    });
    return pcm;
}

} // namespace stopgo::tools
