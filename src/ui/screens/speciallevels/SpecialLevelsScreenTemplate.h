#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The special levels screen: a title, then the bonus panel over the challenge panel, each a card with
// an icon, a status text and a play button.
class SpecialLevelsScreenTemplate {
public:
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui
