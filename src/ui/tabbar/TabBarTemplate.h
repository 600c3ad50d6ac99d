#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The tab bar's template: a rounded bar along the bottom edge with four tabs (skins, special levels,
// home, daily missions), each with its badge, and the lock toast above the bar. Tab objects are
// named after their screens ("TabBar/LobbyTab", "TabBar/DailyMissionsTab").
class TabBarTemplate {
public:
    static constexpr float kHeight = 236.f;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
