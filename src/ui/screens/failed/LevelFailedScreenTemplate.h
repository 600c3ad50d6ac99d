#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The level failed screen's template: a shade over the crash, a red "LEVEL FAILED" banner, a card
// with the percentage reached, then either the revive offer (a ring countdown, "ContinueButton"
// and, in its second half, "NoThanksButton") or "RestartButton".
class LevelFailedScreenTemplate {
public:
    static constexpr float kFadeInSeconds = 0.35f;
    static constexpr float kFadeOutSeconds = 0.3f;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
