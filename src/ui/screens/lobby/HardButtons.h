#pragma once

#include "platform/scene/Object.h"
#include "types/Difficulty.h"

namespace stopgo::platform {
class Button;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// One row of the lobby: the play button of one difficulty and the text on it with the level number.
class HardButtons {
public:
    HardButtons(platform::Button& button, types::Difficulty difficulty, platform::Text& levelText)
        : _button(button), _difficulty(difficulty), _levelText(levelText) {}

    // Null once destroyed.
    platform::Button* button() const { return _button.Get(); }
    types::Difficulty difficulty() const { return _difficulty; }
    platform::Text* levelText() const { return _levelText.Get(); }

private:
    platform::Ref<platform::Button> _button;
    types::Difficulty _difficulty;
    platform::Ref<platform::Text> _levelText;
};

} // namespace stopgo::ui
