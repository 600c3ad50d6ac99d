/*
 * Puts AnalyticsService into the root scope under its interface and leaves the SDK loader's
 * registration to SDKLoaderFactory.
 */
#include "integration/sdkloading/SdkServices.h"

#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/ISaveRequestHandler.h"
#include "integration/analytics/AnalyticsService.h"
#include "integration/analytics/IAdRevenueSource.h"
#include "integration/sdkloading/SDKLoaderFactory.h"
#include "platform/di/Scope.h"

#include <memory>

namespace stopgo::integration {

void SdkServices::Register(platform::di::Scope& root) {
    root.Register<AnalyticsService>([](platform::di::Scope& s) {
            // The dependencies are looked up when the factory lambda runs, not during Register.
            // The ad revenue source is an optional lookup, so AnalyticsService must accept a null
            // pointer for it.
            return std::make_unique<AnalyticsService>(s.Resolve<frame::IRemoteConfigProvider>(),
                                                      s.Resolve<frame::ISaveRequestHandler>(),
                                                      s.TryResolve<IAdRevenueSource>());
        })
        .As<frame::IAnalyticsService>();
    SDKLoaderFactory::Register(root);
}

} // namespace stopgo::integration
