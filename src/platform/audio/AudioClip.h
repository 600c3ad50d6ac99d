#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace stopgo::platform {

// A decoded sound: interleaved float samples in [-1, 1] at the mixer's rate. Immutable once built,
// because the main thread (voices) and the audio thread (the mixer) share it.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // channels is 1 (mono) or 2 (interleaved stereo); anything else is treated as mono. A trailing
    // partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double Duration() const { return static_cast<double>(Frames()) / kSampleRate; } // seconds
    const std::vector<float>& Samples() const { return _samples; }
    // Channel 0 (left) or 1 (right) of one frame; a mono clip gives the same sample for both, and a
    // frame past the end is silence.
    float Sample(std::size_t frame, int channel) const;

private:
    std::string _name;
    int _channels;
    std::vector<float> _samples;
};

} // namespace stopgo::platform
