#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The lobby's template: the settings button in the top-left corner beside the currency panel, a
// hint over the game, and near the bottom, above the tab bar, one big play button per difficulty
// (all named "PlayButton"; the lobby shows one): green for normal levels, orange with a "HARD"
// banner, red with "VERY HARD".
class LobbyScreenTemplate {
public:
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
