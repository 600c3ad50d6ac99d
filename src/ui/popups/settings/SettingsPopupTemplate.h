#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The settings popup: a card with the sound switch, the privacy entries, rate-us and the games-platform
// panel, over a shade that closes it when tapped.
class SettingsPopupTemplate {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
