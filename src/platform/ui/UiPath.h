#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace stopgo::platform {

class GameObject;

// Finds UI elements by a path of object names, for the test harness and the script runner:
// "LobbyScreen/PlayButton" is an active object named PlayButton anywhere below an active object
// named LobbyScreen, anywhere in an enabled canvas (top-most canvases searched first, then
// depth-first in sibling order). Each name matches exactly; empty segments are ignored.
class UiPath {
public:
    static GameObject* Find(std::string_view path);
    // The element's centre in Input's coordinates (pixels, origin top-left), to queue a real touch.
    static std::optional<glm::vec2> InputPosition(std::string_view path);
    // Taps the element at once through its handlers (EventSystem::Tap); false, with an error line,
    // when nothing matches or nothing there takes the click.
    static bool Tap(std::string_view path);
};

} // namespace stopgo::platform
