#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::ui {

// What the UI adds for the daily missions: the status the tab bar and badge read.
class DailyMissionsUiInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::ui
