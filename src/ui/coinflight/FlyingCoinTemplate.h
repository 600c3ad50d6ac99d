#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// One flying coin of the coin flight: a coin icon with a soft glow, not a touch target.
class FlyingCoinTemplate {
public:
    static constexpr float kSize = 96.f;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
