/*
 * Answers requests for the install id through a queue that Tick advances at the start of a frame.
 * GetAppId picks the outcome from the developer settings at the time of the call and posts it with
 * the configured latency. The id itself is found lazily: from memory, then from the file in the
 * directory given to Open, and otherwise newly generated. Open should therefore come before the
 * first GetAppId, or that request gets an id that is not on disk.
 */
#include "platform/sdk/identity/AppIdProvider.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/identity/AppIdProviderSettings.h"

#include <algorithm>
#include <random>

namespace stopgo::platform {

namespace {
struct ProviderState {
    std::filesystem::path dataDir;
    std::string installId;
    AnswerQueue answers;
};

// A reset forgets the directory, the cached id and the queued answers, so Open is needed again
// before an id can be kept on disk.
ProviderState& State() {
    static ProviderState state;
    static StaticResetHook hook{[] { State() = ProviderState{}; }};
    return state;
}

// Strict on purpose of the file check in InstallId: 31 digits, an upper-case letter or a trailing
// newline all make the text invalid.
bool IsInstallId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewInstallId() {
    // The device's own entropy, not the game's seeded stream: two installs must never share an id.
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // The low four bits give an index from 0 to 15, so a draw of 43 (binary 101011) gives 11,
        // the digit b.
        id.push_back(kHex[device() & 15u]);
    }
    return id;
}

const std::string& InstallId() {
    auto& state = State();
    if (!state.installId.empty()) {
        return state.installId;
    }
    if (!state.dataDir.empty()) {
        const auto path = state.dataDir / AppIdProvider::kFileName;
        if (auto text = AtomicFile::Read(path)) {
            if (IsInstallId(*text)) {
                state.installId = std::move(*text);
                return state.installId;
            }
            Log::Error("[AppIdProvider] " + path.string() + " holds no install id; a new one replaces it");
        }
        // Reached when the file could not be read or its text was refused; the write replaces what
        // was there.
        state.installId = NewInstallId();
        AtomicFile::Write(path, state.installId);
        return state.installId;
    }
    state.installId = NewInstallId();
    return state.installId;
}
} // namespace

void AppIdProvider::Open(const std::filesystem::path& dataDir) {
    // Nothing is read here. Clearing the cached id makes the next InstallId call look in the new
    // directory.
    State().dataDir = dataDir;
    State().installId.clear();
}

namespace {
// The identity answer arrives on a later frame, at its start.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 30, &AppIdProvider::Tick);
} // namespace

void AppIdProvider::Tick() {
    State().answers.Tick();
}

std::size_t AppIdProvider::PendingAnswers() {
    return State().answers.Pending();
}

void AppIdProvider::GetAppId(std::function<void(const std::string&)> onSuccess,
                             std::function<void(const std::optional<std::string>&)> onError) {
    const auto settings = DevSettings::Read<AppIdProviderSettings>("identity");
    if (settings.neverAnswer) {
        return;
    }
    // Failure is tested before emptyId, so it wins when both are set.
    if (settings.fail) {
        std::optional<std::string> message;
        if (!settings.errorMessage.empty()) {
            message = settings.errorMessage;
        }
        State().answers.Post(settings.latencyFrames, [onError = std::move(onError),
                                                      message = std::move(message)] { onError(message); });
        return;
    }
    // An empty answer skips InstallId, so it neither generates an id nor touches the file.
    std::string id = settings.emptyId ? std::string() : InstallId();
    State().answers.Post(settings.latencyFrames,
                         [onSuccess = std::move(onSuccess), id = std::move(id)] { onSuccess(id); });
}

} // namespace stopgo::platform
