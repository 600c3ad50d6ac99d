/*
 * Describes one fade by its direction and its length.
 */
#pragma once

#include "ui/fades/TransitionType.h"

namespace stopgo::ui {

struct FadeParameters {
    TransitionType transitionType = TransitionType::In;
    float time = 0.f; // seconds
};

} // namespace stopgo::ui
