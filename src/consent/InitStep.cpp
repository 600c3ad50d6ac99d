/*
 * Decides whether the consent form has to be shown. DoStep loads the country list and the region
 * side by side, then takes the first path that fits: GPP mode and an exempt region settle the
 * status at once, anything else asks the form SDK. The SDK's callback only fills _providerStatus
 * or sets the context's error flag and never writes CmpConsentStatus itself; DoStep polls both
 * once a frame and publishes the outcome. A recorded answer outranks whatever the SDK said.
 */
#include "consent/InitStep.h"

#include "consent/AnalyticsConsentBridge.h"
#include "consent/ConsentLog.h"
#include "consent/RegionCode.h"
#include "consent/UserConsentManager.h"
#include "consent/UserConsentSettings.h"
#include "platform/core/Time.h"
#include "platform/sdk/consent/IConsentFormSdk.h"

namespace stopgo::consent {

namespace {

const char* StatusName(int status) {
    switch (status) {
    case UserConsentContext::CmpConsentUnknown:
        return "Unknown";
    case UserConsentContext::CmpConsentNotRequired:
        return "NotRequired";
    case UserConsentContext::CmpConsentRequired:
        return "Required";
    case UserConsentContext::CmpConsentObtained:
        return "Obtained";
    default:
        return "Invalid";
    }
}

// Awaits routine, then raises *done: lets two downloads run side by side.
platform::Routine Flagged(platform::Routine routine, bool* done) {
    co_await std::move(routine);
    *done = true;
}

} // namespace

platform::Routine InitStep::DoStep(UserConsentManager& manager) {
    UserConsentContext& context = manager.Context();
    UserConsentSettings& settings = *manager.Settings();
    _timedOut = false;
    context.SaveVersionOfFerrowAsCurrent();

    bool countriesDone = false;
    bool regionDone = false;
    _region.clear();
    auto countries = manager.Routines().Start(Flagged(settings.UpdateCountries(), &countriesDone));
    auto region =
        manager.Routines().Start(Flagged(RegionCode::Get(settings.GeoIpUrl(), &_region), &regionDone));
    // The wait lasts as long as the slower download: 2 and 5 seconds take 5, not 7. Neither the
    // country list nor _region may be relied on before this loop ends.
    while (!countriesDone || !regionDone) {
        co_await platform::NextFrame{};
    }
    (void)countries;
    (void)region;
    ConsentLog::Log("Region is: " + _region);

    if (context.IsGpp()) {
        context.CmpConsentStatus = UserConsentContext::CmpConsentNotRequired;
        ConsentLog::Log("GPP mode: every consent signal is denied.");
        AnalyticsConsentBridge::SetConsent(false);
        co_return;
    }
    // An unknown region (offline, failed lookup) may well need the form: ask, never assume.
    if (!context.CmpEverShown() && RegionCode::IsValid(_region) &&
        !settings.IsCmpRequiredForCountry(_region)) {
        // Consent is granted here without a form, which takes all three conditions: no answer in
        // force, a two-character region, and a country list that exempts it.
        ConsentLog::Log("Module decided, that CMP not required! Region is: " + _region);
        context.CmpConsentStatus = UserConsentContext::CmpConsentNotRequired;
        AnalyticsConsentBridge::SetConsent(true);
        co_return;
    }
    if (!RegionCode::IsValid(_region)) {
        ConsentLog::LogWarning("Region is unknown, so the consent form is treated as required.");
    }

    // To the loop below, Unknown means no answer yet, so it is set before the request; set
    // afterwards, it could wipe an answer delivered during the call.
    _providerStatus = UserConsentContext::CmpConsentUnknown;
    // The callback holds only a weak reference, so an answer that comes after the step is
    // destroyed finds it expired and touches neither this nor manager.
    std::weak_ptr<int> alive = _alive;
    manager.FormSdk().RequestConsentInfoUpdate(
        [this, alive, &manager](const std::optional<std::string>& error) {
            if (!alive.expired()) {
                OnConsentInfoUpdated(manager, error);
            }
        });
    float waited = 0.f;
    while (_providerStatus == UserConsentContext::CmpConsentUnknown && !context.CmpInitializationError()) {
        co_await platform::NextFrame{};
        waited += platform::Time::UnscaledDeltaTime();
        // With frames of 0.5 seconds, 30 frames add up to 15, which is not yet over the limit; the
        // 31st times out. An answer that arrived in that same frame still wins.
        if (waited > MaxTimeWaitingInit && _providerStatus == UserConsentContext::CmpConsentUnknown) {
            _timedOut = true;
            ConsentLog::LogError("Init step timed out waiting for the consent information answer.");
            context.SetCmpInitializationError(true);
        }
    }
    // The status is published only once decided, so the form step never starts on a status that
    // an answer on record is about to replace.
    if (!context.IsGpp() && context.CmpEverShown()) {
        ConsentLog::Log("CMP was shown once, so we'll skip showing cmp!");
        context.CmpConsentStatus = UserConsentContext::CmpConsentObtained;
        AnalyticsConsentBridge::ApplyConsentFromForm();
    } else if (!context.CmpInitializationError()) {
        // After an error with no recorded answer, the status keeps its earlier value.
        context.CmpConsentStatus = _providerStatus;
    }
}

void InitStep::OnConsentInfoUpdated(UserConsentManager& manager, const std::optional<std::string>& error) {
    if (_providerStatus != UserConsentContext::CmpConsentUnknown) {
        return; // one answer per update
    }
    UserConsentContext& context = manager.Context();
    if (_timedOut) {
        ConsentLog::LogWarning("Consent information answered after the time-out; the answer is ignored.");
        return;
    }
    if (error) {
        ConsentLog::LogError("Error updating consent information: " + *error);
        context.SetCmpInitializationError(true);
        return;
    }
    const int status = manager.FormSdk().ConsentStatus();
    // A provider's Obtained without a recorded answer is published as Required; with a recorded
    // one, DoStep publishes Obtained whatever is stored here.
    if (status == UserConsentContext::CmpConsentNotRequired ||
        status == UserConsentContext::CmpConsentObtained) {
        ConsentLog::Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
        ConsentLog::Log(std::string("Result from provider is ") + StatusName(status));
        _providerStatus = UserConsentContext::CmpConsentRequired;
        return;
    }
    ConsentLog::Log(std::string("CMP consent status received from provider: ") + StatusName(status));
    // An Unknown status leaves DoStep waiting until the time-out.
    _providerStatus = status;
}

} // namespace stopgo::consent
