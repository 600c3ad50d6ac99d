#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The loading overlay's template: its own canvas above the game's UI, a sky gradient with soft
// bubbles, the game's logo and a golden progress bar with a marker riding its edge. The whole
// screen takes touches, so nothing underneath can be pressed while it is up.
class LoadingOverlayTemplate {
public:
    static constexpr int kSortingOrder = 500;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
