/*
 * Wires the consent flow into a scope; the shorter overload also gives the bridge its analytics
 * SDK, which the other leaves to its caller.
 */
#include "consent/ConsentInstaller.h"

#include "consent/AnalyticsConsentBridge.h"
#include "consent/AnalyticsSdkConsent.h"
#include "consent/UserConsentManager.h"
#include "platform/di/Scope.h"
#include "platform/sdk/consent/ConsentFormSdk.h"

namespace stopgo::consent {

void ConsentInstaller::Register(platform::di::Scope& root, platform::IConsentFormSdk& formSdk) {
    // The factory keeps a reference to formSdk, so that object must outlive any later call of it.
    root.Register<UserConsentManager>(
            [&formSdk](platform::di::Scope&) { return UserConsentManager::FromResources(formSdk); })
        .As<frame::IUserConsentManager>();
}

void ConsentInstaller::Register(platform::di::Scope& root) {
    Register(root, platform::ConsentFormSdk::Instance());
    AnalyticsConsentBridge::SetSdk(&AnalyticsSdkConsent::Instance());
}

} // namespace stopgo::consent
