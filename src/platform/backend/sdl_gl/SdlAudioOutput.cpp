#include "platform/backend/sdl_gl/SdlAudioOutput.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace stopgo::platform {

namespace {
// About 12 ms at 44.1 kHz: short enough for taps to sound immediate.
constexpr Uint16 kBufferFrames = 512;

// Whether a sound server or a sound card could be there. Asking SDL on a machine with neither makes
// the ALSA library print a dozen errors of its own, so such machines (CI, containers) are told
// apart first. A driver chosen with SDL_AUDIODRIVER is always tried.
bool MayHaveAudio() {
#ifdef __linux__
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) {
        return true;
    }
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) {
        return true;
    }
    std::error_code error;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native", error) ||
            std::filesystem::exists(dir / "pipewire-0", error)) {
            return true;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcm")) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}
} // namespace

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

bool SdlAudioOutput::Open() {
    if (_device != 0) {
        return true;
    }
    if (!MayHaveAudio()) {
        Log::Info("[Audio] no sound server or sound card; the game runs silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("[Audio] no audio output (") + SDL_GetError() + "); the game runs silent");
        return false;
    }
    _subsystem = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "dummy") {
        Log::Info("[Audio] no audio device (driver '" + std::string(name) + "'); the game runs silent");
        Close();
        return false;
    }
    // The mixer's state is class-level: create it here on the main thread, before the device's thread.
    AudioSystem::SetMuted(AudioSystem::IsMuted());

    SDL_AudioSpec wanted{};
    wanted.freq = AudioSystem::kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the device really plays.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        Log::Info("[Audio] no audio device on '" + std::string(name) + "' (" + SDL_GetError() +
                  "); the game runs silent");
        Close();
        return false;
    }
    Log::Info("[Audio] output on '" + std::string(name) + "': " + std::to_string(obtained.freq) +
              " Hz stereo");
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device); // waits for a running callback to return
        _device = 0;
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (_device != 0) {
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
    }
}

void SdlAudioOutput::Fill(void*, std::uint8_t* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    AudioSystem::MixInto(reinterpret_cast<float*>(stream), frames);
}

} // namespace stopgo::platform
