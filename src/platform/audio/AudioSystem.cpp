/*
 * Keeps the list of sounding voices behind one mutex, starts them, ages them by frame time and
 * sums them into a stereo buffer. Each voice carries two separate clocks: Tick moves elapsed and
 * decides when the voice leaves, while MixInto moves mixCursor and decides what is heard. Neither
 * reads the other's clock, so voices still finish on time when nothing calls MixInto.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClips.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace stopgo::platform {

namespace {
struct AudioState {
    AudioState() { voices.reserve(AudioSystem::kMaxVoices); } // playing never allocates
    std::vector<AudioVoice> voices;
    float masterVolume = 1.f;
    bool muted = false;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

// The hook's callback puts in a freshly built AudioState under the lock, which also brings newly
// reserved voice storage.
AudioState& State() {
    static AudioState state;
    static StaticResetHook hook{[] {
        std::lock_guard lock(Mutex());
        State() = AudioState{};
    }};
    return state;
}

// std::clamp hands a NaN straight back, so NaN is caught first: a NaN volume becomes 0 and a NaN
// pitch 1.
float Clamped(float value, float lo, float hi, float ifNaN) {
    return std::isnan(value) ? ifNaN : std::clamp(value, lo, hi);
}

bool Start(std::string_view clipName, bool spatial, glm::vec3 position, float volume, float pitch) {
    // Looked up before the lock is taken, since a first use may read a file and the mixer would
    // have to wait for it.
    auto clip = AudioClips::Get(clipName);
    if (!clip) {
        return false;
    }
    AudioVoice voice;
    voice.clip = std::move(clip);
    voice.volume = Clamped(volume, 0.f, 1.f, 0.f);
    voice.pitch = Clamped(pitch, 0.1f, 4.f, 1.f);
    voice.spatial = spatial;
    voice.position = position;
    voice.startTime = Time::UnscaledTimeSinceStart();
    voice.startFrame = Time::FrameCount();
    auto& state = State();
    std::lock_guard lock(Mutex());
    if (state.voices.size() >= AudioSystem::kMaxVoices) {
        // Voices are appended and removals keep their order, so the front one is the oldest.
        state.voices.erase(state.voices.begin());
    }
    state.voices.push_back(std::move(voice));
    return true;
}

// Adds one voice into the mix from its read position, linearly interpolated when pitched.
void MixVoice(AudioVoice& voice, float gain, float* out, std::size_t frames) {
    const AudioClip& clip = *voice.clip;
    const auto clipFrames = static_cast<double>(clip.Frames());
    const double step = voice.pitch;
    if (gain <= 0.f) {
        // A silent voice still moves on, so unmuting resumes where it would have been: at pitch 2,
        // 512 output frames move the cursor 1024 clip frames, stopping at the clip's end.
        voice.mixCursor = std::min(clipFrames, voice.mixCursor + step * static_cast<double>(frames));
        return;
    }
    for (std::size_t i = 0; i < frames && voice.mixCursor < clipFrames; ++i) {
        const auto frame = static_cast<std::size_t>(voice.mixCursor);
        const auto t = static_cast<float>(voice.mixCursor - static_cast<double>(frame));
        for (int ch = 0; ch < 2; ++ch) {
            const float a = clip.Sample(frame, ch);
            // A cursor of 10.25 gives frame 10 plus a quarter of the step to frame 11. On whole
            // positions the next frame is not read, so pitch 1 never asks past the last one.
            const float b = t > 0.f ? clip.Sample(frame + 1, ch) : a;
            out[2 * i + static_cast<std::size_t>(ch)] += gain * (a + (b - a) * t);
        }
        voice.mixCursor += step;
    }
}
} // namespace

void AudioSystem::SetMasterVolume(float volume) {
    std::lock_guard lock(Mutex());
    State().masterVolume = Clamped(volume, 0.f, 1.f, 0.f);
}

float AudioSystem::MasterVolume() {
    std::lock_guard lock(Mutex());
    return State().masterVolume;
}

void AudioSystem::SetMuted(bool muted) {
    std::lock_guard lock(Mutex());
    State().muted = muted;
}

bool AudioSystem::IsMuted() {
    std::lock_guard lock(Mutex());
    return State().muted;
}

bool AudioSystem::PlayOneShot(std::string_view clipName, glm::vec3 worldPosition, float volume, float pitch) {
    return Start(clipName, true, worldPosition, volume, pitch);
}

bool AudioSystem::PlayOneShot2D(std::string_view clipName, float volume, float pitch) {
    return Start(clipName, false, glm::vec3(0.f), volume, pitch);
}

void AudioSystem::Tick() {
    const double step = Time::UnscaledDeltaTime();
    const std::int64_t frame = Time::FrameCount();
    auto& voices = State().voices;
    std::lock_guard lock(Mutex());
    for (auto& voice : voices) {
        if (voice.startFrame != frame) {
            voice.elapsed += step * voice.pitch;
        }
    }
    // A clip with no duration leaves at its first tick, even in its starting frame.
    std::erase_if(voices, [](const AudioVoice& v) { return v.elapsed >= v.clip->Duration(); });
}

std::vector<AudioVoice> AudioSystem::Voices() {
    std::lock_guard lock(Mutex());
    return State().voices;
}

void AudioSystem::StopAll() {
    std::lock_guard lock(Mutex());
    State().voices.clear();
}

void AudioSystem::MixInto(float* stereoOut, std::size_t frames) {
    std::fill(stereoOut, stereoOut + 2 * frames, 0.f);
    auto& state = State();
    std::lock_guard lock(Mutex());
    const float gain = state.muted ? 0.f : state.masterVolume;
    for (auto& voice : state.voices) {
        MixVoice(voice, gain * voice.volume, stereoOut, frames);
    }
    // Clamped after the sum, since voices add up: two at 0.7 give 1.4, which becomes 1.
    std::for_each(stereoOut, stereoOut + 2 * frames, [](float& s) { s = std::clamp(s, -1.f, 1.f); });
}

} // namespace stopgo::platform
