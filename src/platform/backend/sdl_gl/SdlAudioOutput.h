#pragma once

#include <cstdint>

namespace stopgo::platform {

// The sound card end of AudioSystem: an SDL audio device at the mixer's rate (stereo floats) whose
// callback asks AudioSystem::MixInto for every buffer. Without a usable device (no sound card, CI,
// SDL_AUDIODRIVER=dummy) the game runs silent after one log line. SDL_AUDIODRIVER=disk (with
// SDL_DISKAUDIOFILE) writes the mix to a file instead, to check what the game plays.
class SdlAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Starts the audio subsystem and the device; false when the game is to run silent.
    bool Open();
    void Close();
    bool IsOpen() const { return _device != 0; }
    // A paused device plays silence and stops asking the mixer (the window is minimised).
    void SetPaused(bool paused);

private:
    static void Fill(void* user, std::uint8_t* stream, int bytes);

    std::uint32_t _device = 0;
    bool _subsystem = false;
};

} // namespace stopgo::platform
