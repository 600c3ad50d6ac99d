#pragma once

#include "platform/rx/CallbackList.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// The one pointer (mouse or first finger) and the window's focus, as ordered events. The backend
// queues what happened since the last frame; BeginFrame applies it so the game reads a consistent
// state all frame. At most one pointer transition applies per frame: a press and a release inside one
// frame reach the game as a press in that frame and a release in the next.
class Input {
public:
    // Backend and test side. Positions are in pixels, origin top-left.
    static void QueuePointerDown(glm::vec2 position);
    static void QueuePointerMove(glm::vec2 position);
    static void QueuePointerUp(glm::vec2 position);
    static void QueueFocusChanged(bool focused);
    static void QueueQuit();

    // Engine side, at the start of the Input phase: applies queued events in order, up to the first
    // one that would be a second pointer transition this frame; that one and all after it wait for
    // the next frame. Losing focus lifts a held pointer. Focus callbacks run after the events applied.
    static void BeginFrame();

    // Game side.
    static bool GetPointerDown(); // pressed this frame
    static bool GetPointer();     // held
    static bool GetPointerUp();   // released this frame (also by losing focus)
    static glm::vec2 PointerPosition();
    static bool IsFocused();
    static bool QuitRequested();
    // Fired from BeginFrame with the new focus, once per actual change.
    static CallbackList<bool>& OnFocusChanged();

    // Set by the backend while a developer overlay (the debug panel) is under the pointer: presses
    // that begin there never reach the game; a press that began outside still releases normally.
    static void SetPointerCapturedByOverlay(bool captured);
    static bool IsPointerCapturedByOverlay();
};

} // namespace stopgo::platform
