/*
 * Tells a listener which stage a fade has reached, and its parameters.
 */
#pragma once

#include "ui/fades/FadeParameters.h"
#include "ui/fades/FadeState.h"

namespace stopgo::ui {

struct FadeEventArgs {
    FadeState fadeState = FadeState::Started;
    FadeParameters fadeParameters;
};

} // namespace stopgo::ui
