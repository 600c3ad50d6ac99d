/*
 * Writes one info line naming its object when OnEnable runs.
 */
#include "toolkit/components/DebugEnabled.h"

#include "platform/core/Log.h"

namespace stopgo::toolkit {

void DebugEnabled::OnEnable() {
    platform::Log::Info("Object " + Name() + " enabled");
}

} // namespace stopgo::toolkit
