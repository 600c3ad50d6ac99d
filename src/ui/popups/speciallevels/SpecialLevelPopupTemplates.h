#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The two special-level announcements: a card with the kind's icon, a title, a line of text, a Play
// button and a "Later" link, over a shade that takes every touch.
class SpecialLevelPopupTemplates {
public:
    static constexpr float kFadeSeconds = 0.3f;

    static void BuildBonusLevelPopup(platform::GameObject& root);
    static void BuildChallengeLevelPopup(platform::GameObject& root);
};

} // namespace stopgo::ui
