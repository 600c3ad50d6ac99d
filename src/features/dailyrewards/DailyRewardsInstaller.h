#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The daily-rewards calendar, its reminder and, until the lobby has its full series of offers, the
// offer of the daily-rewards screen when the lobby opens.
class DailyRewardsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
