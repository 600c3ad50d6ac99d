#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The pooled coin text of the HUD: a big golden "+n" with a soft shadow.
class PopupTextTemplate {
public:
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
