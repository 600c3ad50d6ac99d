/*
 * Starts the social SDK with a callback built once in the constructor and kept as a member. The
 * callback just logs and captures nothing, so it does not depend on the loader's lifetime.
 */
#include "integration/sdkloading/SocialSdkLoader.h"

#include "platform/core/Log.h"
#include "platform/sdk/social/SocialSdk.h"

namespace stopgo::integration {

SocialSdkLoader::SocialSdkLoader()
    : _onInitialized([] { platform::Log::Info("<color=cyan>[SDKLoader] social SDK initialised</color>"); }) {}

void SocialSdkLoader::Load() {
    platform::Log::Info("<color=cyan>[SDKLoader] starting the social SDK</color>");
    platform::SocialSdk::Init(_onInitialized);
}

} // namespace stopgo::integration
