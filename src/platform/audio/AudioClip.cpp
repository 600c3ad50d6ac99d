/*
 * Keeps a sound's samples in whole frames, so that reading a frame below Frames() stays inside the
 * vector.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace stopgo::platform {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels == 2 ? 2 : 1), _samples(std::move(samples)) {
    // With 2 channels, 7 samples are cut to 6, which makes 3 frames.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    if (frame >= Frames()) {
        return 0.f;
    }
    const std::size_t base = frame * static_cast<std::size_t>(_channels);
    if (_channels == 1) {
        return _samples[base];
    }
    return channel == 0 ? _samples[base] : _samples[base + 1];
}

} // namespace stopgo::platform
