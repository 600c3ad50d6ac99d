#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform {

// Mouse and touch as the one pointer the game knows. The first source to press owns the pointer
// until it lifts; other fingers (and the mouse) meanwhile are ignored, so a second finger never
// moves or releases the first. Hovering with the mouse still moves the pointer. Positions are in
// pixels, origin top-left; events go to Input in the order they arrive.
class PointerMerger {
public:
    void MouseDown(glm::vec2 position);
    void MouseMove(glm::vec2 position);
    void MouseUp(glm::vec2 position);
    void FingerDown(std::int64_t finger, glm::vec2 position);
    void FingerMove(std::int64_t finger, glm::vec2 position);
    void FingerUp(std::int64_t finger, glm::vec2 position);
    // Focus loss: Input lifts a held pointer by itself; forget the owner so the next press counts.
    void Reset();

    bool IsHeld() const { return _owner != Owner::None; }

private:
    enum class Owner { None, Mouse, Finger };
    Owner _owner = Owner::None;
    std::int64_t _finger = 0;
};

} // namespace stopgo::platform
