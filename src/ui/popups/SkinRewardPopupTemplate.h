#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The skin reward popup's template: a card with the won skin on a glowing stage, EQUIP and CONTINUE.
class SkinRewardPopupTemplate {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kModelScale = 250.f;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
