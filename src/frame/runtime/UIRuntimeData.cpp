/*
 * Keeps one process-wide flag behind Enabled(), false until set and put back to false by a static
 * reset.
 */
#include "frame/runtime/UIRuntimeData.h"

#include "platform/core/StaticReset.h"

namespace stopgo::frame {

namespace {
bool& Enabled() {
    static bool enabled = false;
    static platform::StaticResetHook reset{[] { Enabled() = false; }};
    return enabled;
}
} // namespace

bool UIRuntimeData::GameUIEnabled() {
    return Enabled();
}
void UIRuntimeData::SetGameUIEnabled(bool enabled) {
    Enabled() = enabled;
}

} // namespace stopgo::frame
