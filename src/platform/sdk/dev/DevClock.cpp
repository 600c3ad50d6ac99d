/*
 * Carries the clock offset from the developer settings to Clock. Tick runs in the engine's input
 * phase, refreshes the settings and sets the offset again when their revision differs from the
 * last one seen.
 */
#include "platform/sdk/dev/DevClock.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/dev/ClockSettings.h"
#include "platform/sdk/dev/DevSettings.h"

#include <cmath>

namespace stopgo::platform {

namespace {
std::uint64_t& SeenRevision() {
    // The reset puts 0 back, which matches no real revision, so the next Tick applies the offset
    // again.
    static std::uint64_t revision = 0; // DevSettings revisions start at 1
    static StaticResetHook hook{[] { SeenRevision() = 0; }};
    return revision;
}
} // namespace

namespace {
// The developer clock offset moves at the start of a frame, before anything reads the clock.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 70, &DevClock::Tick);
} // namespace

void DevClock::Tick() {
    DevSettings::Refresh();
    const std::uint64_t revision = DevSettings::Revision();
    if (revision == SeenRevision()) {
        return;
    }
    SeenRevision() = revision;
    Clock::SetSettingsOffset(OffsetSeconds(DevSettings::Read<ClockSettings>("clock").offsetHours));
}

std::int64_t DevClock::OffsetSeconds(double offsetHours) {
    // NaN would pass the range comparison, hence the separate finite test. The limit is 87840
    // hours.
    if (!std::isfinite(offsetHours) || std::abs(offsetHours) > kMaxOffsetHours) {
        Log::Error("[Clock] dev_settings.json clock.offsetHours " + NumberText::FormatDouble(offsetHours) +
                   " is beyond ten years; no offset is applied");
        return 0;
    }
    // Rounds to the nearest second: 1.5 hours give 5400, and -24 give -86400.
    return static_cast<std::int64_t>(std::llround(offsetHours * 3600.0));
}

} // namespace stopgo::platform
