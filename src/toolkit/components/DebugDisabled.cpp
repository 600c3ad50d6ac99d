/*
 * Writes the object's name to the info log on disable.
 */
#include "toolkit/components/DebugDisabled.h"

#include "platform/core/Log.h"

namespace stopgo::toolkit {

void DebugDisabled::OnDisable() {
    platform::Log::Info("Disabled object " + Name());
}

} // namespace stopgo::toolkit
