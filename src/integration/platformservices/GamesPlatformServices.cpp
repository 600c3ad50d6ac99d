/*
 * Binds three platform-service interfaces to implementations that share one SDK reference. The
 * one-argument Register picks the process-wide SDK and passes it to the other, so both routes make
 * the same registrations.
 */
#include "integration/platformservices/GamesPlatformServices.h"

#include "integration/platformservices/GamesPlatformAchievementsService.h"
#include "integration/platformservices/GamesPlatformAuthService.h"
#include "integration/platformservices/GamesPlatformCloudSaveService.h"
#include "platform/di/Scope.h"
#include "platform/sdk/games/GamesPlatformSdk.h"

#include <memory>

namespace stopgo::integration {

namespace {
using platform::di::Scope;

template <class Impl, class I> void RegisterOver(Scope& root, platform::IGamesPlatformSdk& sdk) {
    // The factory keeps a reference to sdk and may run after Register has returned, so a temporary
    // SDK must not be passed. Impl needs a constructor that takes the SDK alone.
    root.Register<Impl>([&sdk](Scope&) { return std::make_unique<Impl>(sdk); }).template As<I>();
}
} // namespace

void GamesPlatformServices::Register(Scope& root, platform::IGamesPlatformSdk& sdk) {
    RegisterOver<GamesPlatformAuthService, frame::IPlatformAuthService>(root, sdk);
    RegisterOver<GamesPlatformAchievementsService, frame::IPlatformAchievementsService>(root, sdk);
    RegisterOver<GamesPlatformCloudSaveService, frame::IPlatformCloudSaveService>(root, sdk);
}

void GamesPlatformServices::Register(Scope& root) {
    Register(root, platform::GamesPlatformSdk::Instance());
}

} // namespace stopgo::integration
