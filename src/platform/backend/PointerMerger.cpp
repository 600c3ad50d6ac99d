/*
 * Passes mouse and finger events on to Input as one pointer by tracking which source holds the
 * press. A down event is taken only while nobody owns the pointer, and apart from Reset only the
 * owner's up event frees it, so stray lifts never reach Input.
 */
#include "platform/backend/PointerMerger.h"

#include "platform/input/Input.h"

namespace stopgo::platform {

void PointerMerger::MouseDown(glm::vec2 position) {
    if (_owner != Owner::None) {
        return;
    }
    _owner = Owner::Mouse;
    Input::QueuePointerDown(position);
}

void PointerMerger::MouseMove(glm::vec2 position) {
    if (_owner == Owner::Finger) {
        return;
    }
    Input::QueuePointerMove(position);
}

void PointerMerger::MouseUp(glm::vec2 position) {
    if (_owner != Owner::Mouse) {
        return;
    }
    _owner = Owner::None;
    Input::QueuePointerUp(position);
}

void PointerMerger::FingerDown(std::int64_t finger, glm::vec2 position) {
    if (_owner != Owner::None) {
        return;
    }
    _owner = Owner::Finger;
    _finger = finger;
    Input::QueuePointerDown(position);
}

void PointerMerger::FingerMove(std::int64_t finger, glm::vec2 position) {
    if (_owner == Owner::Finger && _finger == finger) {
        Input::QueuePointerMove(position);
    }
}

void PointerMerger::FingerUp(std::int64_t finger, glm::vec2 position) {
    if (_owner != Owner::Finger || _finger != finger) {
        return;
    }
    _owner = Owner::None;
    Input::QueuePointerUp(position);
}

void PointerMerger::Reset() {
    // The lift of the forgotten press finds no owner and is dropped. _finger may stay stale, as it
    // is read only under Owner::Finger.
    _owner = Owner::None;
}

} // namespace stopgo::platform
