#pragma once

namespace stopgo::platform {

enum class CanvasRenderMode {
    ScreenSpaceOverlay, // drawn over everything
    ScreenSpaceCamera,  // drawn through its world camera at PlaneDistance (laid out the same way)
};

} // namespace stopgo::platform
