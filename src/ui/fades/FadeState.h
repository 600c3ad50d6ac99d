/*
 * Tells the two moments of a fade apart: its start and its end.
 */
#pragma once

namespace stopgo::ui {

enum class FadeState { Started = 0, Finished = 1 };

} // namespace stopgo::ui
