/*
 * Turns a UI path into an input position, then either queues a touch there or casts a ray to see
 * what a touch would reach. Tap does not check for covering elements; a caller who cares asks
 * IsTappable first.
 */
#include "app/autoplay/UiTouch.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiPath.h"

namespace stopgo::app {

bool UiTouch::Tap(std::string_view path) {
    const auto position = platform::UiPath::InputPosition(path);
    if (!position) {
        return false;
    }
    platform::Input::QueuePointerDown(*position);
    platform::Input::QueuePointerUp(*position);
    return true;
}

bool UiTouch::IsTappable(std::string_view path) {
    platform::GameObject* element = platform::UiPath::Find(path);
    const auto position = platform::UiPath::InputPosition(path);
    if (!element || !position) {
        return false;
    }
    // Touches go to the top-most target under the point, then up its parents.
    const platform::Transform* hit = nullptr;
    if (platform::GameObject* top =
            platform::EventSystem::Raycast(platform::EventSystem::ToScreenPoint(*position))) {
        hit = &top->GetTransform();
    }
    // The climb lets a hit on a child, such as a label inside a button, count for the element
    // itself.
    for (; hit; hit = hit->Parent()) {
        if (&hit->GetGameObject() == element) {
            return true;
        }
    }
    return false;
}

} // namespace stopgo::app
