#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The level complete screen's template: a shade over the finish, a golden "LEVEL COMPLETE!" banner
// under three stars, a card with the coins earned, the multiplied-reward offer ("CollectXButton",
// with the multiplier on a badge) and the plain "CollectButton" below it.
class LevelCompleteScreenTemplate {
public:
    static constexpr float kFadeInSeconds = 0.35f;
    static constexpr float kFadeOutSeconds = 0.3f;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
