#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {
class GameObject;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

// The look of a badge: a red dot with a white rim and an exclamation mark, hidden until its view
// shows it.
class NotificationBadge {
public:
    // Builds the dot "Badge" on parent at a point of its centre; returns the dot's object (the
    // view's root).
    static platform::GameObject& Build(platform::Transform& parent, glm::vec2 position, float size = 56.f);
};

} // namespace stopgo::ui
