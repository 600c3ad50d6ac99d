/*
 * Sends each message through Write, which drops it when both switches are off, hands it to a sink
 * if one is set, or else strips the mark-up and prints it to stderr. The switches and the sink
 * live in one function-local state that all the methods share.
 */
#include "platform/core/Log.h"

#include "platform/core/StaticReset.h"

#include <cstdio>

namespace stopgo::platform {

namespace {
struct LogState {
    bool enabled = true;
    bool forceEnabled = false;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    // The reset restores enabled and removes the sink but leaves forceEnabled, so a log forced on
    // stays on.
    static StaticResetHook hook{[] {
        State().enabled = true;
        State().sink = nullptr;
    }};
    return state;
}

// at must not lie past the end of text, or substr throws; a tail shorter than the tag simply
// compares unequal.
bool StartsWithTag(std::string_view text, std::size_t at, std::string_view tag) {
    return text.substr(at, tag.size()) == tag;
}
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (!state.enabled && !state.forceEnabled) {
        return;
    }
    if (state.sink) {
        // The sink receives the message with its mark-up intact.
        state.sink(level, message);
        return;
    }
    // Indexed by the value of LogLevel, so the order must match the enum.
    static constexpr const char* kLevelNames[] = {"info", "warning", "error"};
    std::string plain = StripMarkup(message);
    std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<int>(level)], plain.c_str());
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled || State().forceEnabled; }
void Log::SetForceEnabled(bool force) { State().forceEnabled = force; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

std::string Log::StripMarkup(std::string_view message) {
    static constexpr std::string_view kTags[] = {"<color=", "</color>", "<b>", "</b>", "<i>", "</i>", "<size=", "</size>"};
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        bool stripped = false;
        if (message[i] == '<') {
            for (auto tag : kTags) {
                if (StartsWithTag(message, i, tag)) {
                    auto close = message.find('>', i);
                    if (close != std::string_view::npos) {
                        // In "<color=red>Hi" the '>' is at 10, so copying goes on at 11 with "Hi".
                        // Without a '>' the '<' is copied like any other character.
                        i = close + 1;
                        stripped = true;
                    }
                    break;
                }
            }
        }
        if (!stripped) {
            out.push_back(message[i++]);
        }
    }
    return out;
}

} // namespace stopgo::platform
