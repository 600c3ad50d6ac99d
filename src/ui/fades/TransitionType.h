#pragma once

namespace stopgo::ui {

// In covers the screen, Out uncovers it.
enum class TransitionType { In = 0, Out = 1 };

} // namespace stopgo::ui
