#pragma once

#include "frame/services/ISDKLoaderFactory.h"

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class RemoteConfigProvider;
}

namespace stopgo::integration {

class IMediationSdk;

// Makes the run's SDKLoader over the game's remote configuration and, when one is registered, the
// ad-mediation SDK.
class SDKLoaderFactory final : public frame::ISDKLoaderFactory {
public:
    SDKLoaderFactory(frame::RemoteConfigProvider& remoteConfig, IMediationSdk* mediationSdk)
        : _remoteConfig(remoteConfig), _mediationSdk(mediationSdk) {}

    std::unique_ptr<frame::ISDKLoader> Create(frame::IStaticDataService& staticDataService) override;

    // Registers the factory as the root scope's ISDKLoaderFactory.
    static void Register(platform::di::Scope& root);

private:
    frame::RemoteConfigProvider& _remoteConfig;
    IMediationSdk* _mediationSdk;
};

} // namespace stopgo::integration
