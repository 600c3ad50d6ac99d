#include "platform/core/Clock.h"

#include "platform/core/StaticReset.h"

#include <chrono>

namespace stopgo::platform {

namespace {
struct ClockState {
    std::optional<std::int64_t> pinned;
    std::int64_t offset = 0;
};

ClockState& State() {
    static ClockState state;
    static StaticResetHook hook{[] { State() = ClockState{}; }};
    return state;
}
} // namespace

std::int64_t Clock::UtcNowSeconds() {
    auto& s = State();
    if (s.pinned) {
        return *s.pinned + s.offset;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + s.offset;
}

std::tm Clock::LocalNow() { return ToLocal(UtcNowSeconds()); }

std::tm Clock::ToLocal(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm Clock::ToUtc(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::int64_t Clock::FromLocal(std::tm local) {
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(mktime(&local));
}

std::int64_t Clock::FromUtc(std::tm utc) { return static_cast<std::int64_t>(timegm(&utc)); }

void Clock::SetOverride(std::optional<std::int64_t> unixSeconds) {
    State().pinned = unixSeconds;
    State().offset = 0;
}

void Clock::AddOffset(std::int64_t seconds) { State().offset += seconds; }

} // namespace stopgo::platform
