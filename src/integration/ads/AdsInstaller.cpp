/*
 * Binds the ads service and the mediation adapter into the root scope by factory, each published
 * under its interface, and hands both the same mediation instance.
 */
#include "integration/ads/AdsInstaller.h"

#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IUserConsentManager.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/AdsIdentifiers.h"
#include "integration/ads/AdsService.h"
#include "integration/ads/MediationSdkAdapter.h"
#include "platform/di/Scope.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/headerbidding/HeaderBiddingSdk.h"

#include <memory>

namespace stopgo::integration {

void AdsInstaller::Register(platform::di::Scope& root) {
    // The service keeps calling these four collaborators and both SDKs after construction, up to
    // its Dispose, so they must be resolvable when the factory runs and must outlive it.
    root.Register<AdsService>([](platform::di::Scope& s) {
            return std::make_unique<AdsService>(
                s.Resolve<frame::IInternetCheckingService>(), s.Resolve<frame::IRemoteConfigProvider>(),
                s.Resolve<frame::ISaveRequestHandler>(), s.Resolve<frame::IUserConsentManager>(),
                platform::AdMediationSdk::Instance(), platform::HeaderBiddingSdk::Instance(),
                frame::AdsIdentifiers::Get());
        })
        .As<frame::IAdsService>();
    // The SDK start initialises the mediation SDK through this.
    root.Register<MediationSdkAdapter>([](platform::di::Scope&) {
            // A thin second view of the mediation SDK: initialising through it leads to the
            // initialized callback that AdsService sets in Init.
            return std::make_unique<MediationSdkAdapter>(platform::AdMediationSdk::Instance());
        })
        .As<IMediationSdk>();
}

} // namespace stopgo::integration
