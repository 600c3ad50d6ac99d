#pragma once

#include "platform/ui/UiGraphicContext.h"

namespace stopgo::platform {

class Graphic;

// One graphic a canvas pass found, with where it lands; valid during the UI phase that found it.
struct CanvasDrawItem {
    const Graphic* graphic = nullptr;
    UiGraphicContext context;
};

} // namespace stopgo::platform
