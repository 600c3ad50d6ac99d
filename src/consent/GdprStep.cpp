/*
 * Runs the terms-and-privacy part of the consent flow: it reads the current version from the
 * settings, ends at once if the context has that version on record, and otherwise awaits the
 * window and records the version on acceptance.
 */
#include "consent/GdprStep.h"

#include "consent/ConsentLog.h"
#include "consent/UserConsentManager.h"
#include "consent/UserConsentSettings.h"

namespace stopgo::consent {

platform::Routine GdprStep::DoStep(UserConsentManager& manager) {
    const std::string version = manager.Settings()->TermsPrivacyVersion();
    ConsentLog::Log("Gdpr step started");
    ConsentLog::Log("Terms & Privacy version: " + version);
    if (manager.Context().IsTermsPrivacyVersionMatch(version)) {
        ConsentLog::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    ConsentLog::Log("No accepted Terms & Privacy version matches " + version +
                    "; the GDPR window flow starts.");
    manager.Context().SetGdprShownThisTime();
    bool accepted = false;
    // The address of accepted stays valid because this coroutine is suspended while the window
    // runs.
    co_await manager.ShowGdprWindow(false, std::string(), &accepted);
    // A window closed without an answer is shown again at the next start.
    if (accepted) {
        manager.Context().SaveTermsPrivacyVersion(version);
    }
}

} // namespace stopgo::consent
