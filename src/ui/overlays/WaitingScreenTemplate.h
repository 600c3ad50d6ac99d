#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The waiting screen's template: its own canvas above everything else, a dark backdrop that takes
// every touch, and a card with a no-signal sign, the message and a spinner that turns in real time
// (game time stands still meanwhile).
class WaitingScreenTemplate {
public:
    static constexpr int kSortingOrder = 700;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
