/*
 * Supplies a step body that logs one line and finishes at once.
 */
#include "consent/AttStep.h"

#include "consent/ConsentLog.h"

namespace stopgo::consent {

platform::Routine AttStep::DoStep(UserConsentManager&) {
    ConsentLog::Log("ATT dialog is ignored on Linux");
    co_return;
}

} // namespace stopgo::consent
