#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The daily missions and their evening reminders.
class DailyMissionsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
