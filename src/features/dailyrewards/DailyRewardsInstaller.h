#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The daily-rewards calendar and its reminder (the lobby's prompt series offers the screen).
class DailyRewardsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
