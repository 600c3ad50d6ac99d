#pragma once

namespace stopgo::platform {
class IGamesPlatformSdk;
namespace di {
class Scope;
}
} // namespace stopgo::platform

namespace stopgo::integration {

// The games-platform side of the root scope, for the composition to call at its platform-services
// step: registers, in this order, GamesPlatformAuthService as IPlatformAuthService,
// GamesPlatformAchievementsService as IPlatformAchievementsService and GamesPlatformCloudSaveService
// as IPlatformCloudSaveService, all driving sdk (which must outlive the scope).
class GamesPlatformServices {
public:
    static void Register(platform::di::Scope& root, platform::IGamesPlatformSdk& sdk);
    // The same over the process's games-platform plug-in (GamesPlatformSdk::Instance()).
    static void Register(platform::di::Scope& root);
};

} // namespace stopgo::integration
