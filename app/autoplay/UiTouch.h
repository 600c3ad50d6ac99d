#pragma once

#include <string_view>

namespace stopgo::app {

// A real touch on a UI element found by its path (platform::UiPath): a press and a release at its
// centre, queued together, so the game sees the press in the next frame and the release in the one
// after, the shortest touch the event system turns into a click.
class UiTouch {
public:
    // Queues the touch; false, with nothing queued, when no active element matches the path.
    static bool Tap(std::string_view path);
    // Whether a touch at the element's centre would reach it: it is active and was drawn in the
    // last frame with nothing over it that takes touches (a popup, an overlay).
    static bool IsTappable(std::string_view path);
};

} // namespace stopgo::app
