/*
 * Connects SDKLoader to the root scope: the registered factory holds the remote configuration and
 * the mediation SDK, and Create adds the static data supplied by its caller.
 */
#include "integration/sdkloading/SDKLoaderFactory.h"

#include "frame/remoteconfig/RemoteConfigProvider.h"
#include "integration/sdkloading/IMediationSdk.h"
#include "integration/sdkloading/SDKLoader.h"
#include "platform/di/Scope.h"

namespace stopgo::integration {

std::unique_ptr<frame::ISDKLoader> SDKLoaderFactory::Create(frame::IStaticDataService& staticDataService) {
    return std::make_unique<SDKLoader>(staticDataService, _remoteConfig, _mediationSdk);
}

void SDKLoaderFactory::Register(platform::di::Scope& root) {
    root.Register<SDKLoaderFactory>([](platform::di::Scope& s) {
            return std::make_unique<SDKLoaderFactory>(s.Resolve<frame::RemoteConfigProvider>(),
                                                      s.TryResolve<IMediationSdk>());
        })
        .As<frame::ISDKLoaderFactory>();
}

} // namespace stopgo::integration
