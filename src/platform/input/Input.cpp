/*
 * Turns queued pointer, focus and quit events into state the game can poll during a frame. The
 * Queue functions only append; BeginFrame resets the one-frame flags, applies events from the
 * front of the queue, and then reports focus changes. All functions share the one static state,
 * and the overlay capture flag is the only part written directly rather than through the queue.
 */
#include "platform/input/Input.h"

#include "platform/core/StaticReset.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stopgo::platform {

namespace {

enum class EventType : std::uint8_t { Down, Move, Up, Focus, Quit };

struct Event {
    EventType type;
    glm::vec2 position{0.f};
    bool focused = false;
};

struct PointerState {
    std::vector<Event> queue;
    std::vector<std::uint8_t> focusChanges; // applied this frame, delivered after the queue
    glm::vec2 position{0.f};
    // down and up last for one frame, while held persists from the press until the lift.
    bool down = false;
    bool held = false;
    bool up = false;
    bool focused = true;
    bool quit = false;
    bool captured = false;
};

struct InputState {
    PointerState pointer;
    CallbackList<bool> focusChanged;
};

InputState& State() {
    static InputState state;
    // The callback restores the defaults and drops the focus subscribers. It calls State() again,
    // so it may run only once this static is initialised.
    static StaticResetHook hook{[] {
        State().pointer = PointerState{};
        State().focusChanged.Clear();
    }};
    return state;
}

void Queue(Event e) {
    State().pointer.queue.push_back(e);
}

} // namespace

void Input::QueuePointerDown(glm::vec2 position) {
    Queue({EventType::Down, position});
}
void Input::QueuePointerMove(glm::vec2 position) {
    Queue({EventType::Move, position});
}
void Input::QueuePointerUp(glm::vec2 position) {
    Queue({EventType::Up, position});
}
void Input::QueueFocusChanged(bool focused) {
    Queue({EventType::Focus, glm::vec2{0.f}, focused});
}
void Input::QueueQuit() {
    Queue({EventType::Quit});
}

void Input::BeginFrame() {
    auto& state = State();
    auto& s = state.pointer;
    s.down = false;
    s.up = false;
    s.focusChanges.clear();
    bool transitioned = false;
    std::size_t applied = 0;
    for (; applied < s.queue.size(); ++applied) {
        const Event& e = s.queue[applied];
        // An Up with nothing held is not a transition. Capture is tested for presses only, so a
        // press already held can still lift over the overlay.
        const bool lifts = s.held && (e.type == EventType::Up || (e.type == EventType::Focus && !e.focused));
        const bool presses = !s.held && e.type == EventType::Down && !s.captured;
        // With nothing held and Down, Move, Up queued, Down sets transitioned, Move is applied,
        // and Up stops the loop at applied = 2. The next frame then starts with Up.
        if ((lifts || presses) && transitioned) {
            break;
        }
        transitioned = transitioned || lifts || presses;
        if (presses) {
            s.held = true;
            s.down = true;
        } else if (lifts) {
            s.held = false;
            s.up = true;
        }
        switch (e.type) {
        case EventType::Down:
        case EventType::Move:
        case EventType::Up:
            // The position follows the event even when its press or release was ignored.
            s.position = e.position;
            break;
        case EventType::Focus:
            // Repeats of the current focus are dropped. Focus starts as true, so an initial gain
            // reports nothing.
            if (e.focused != s.focused) {
                s.focused = e.focused;
                s.focusChanges.push_back(e.focused);
            }
            break;
        case EventType::Quit:
            // Stays set across frames; BeginFrame does not clear it.
            s.quit = true;
            break;
        }
    }
    // Removes just the applied events, and does so before the callbacks, so whatever a handler
    // queues lands behind those still waiting.
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));

    // Delivered last, so handlers read this frame's settled state; what they queue waits a frame.
    for (std::size_t i = 0; i < s.focusChanges.size(); ++i) {
        state.focusChanged.Invoke(s.focusChanges[i] != 0);
    }
}

bool Input::GetPointerDown() {
    return State().pointer.down;
}
bool Input::GetPointer() {
    return State().pointer.held;
}
bool Input::GetPointerUp() {
    return State().pointer.up;
}
glm::vec2 Input::PointerPosition() {
    return State().pointer.position;
}
bool Input::IsFocused() {
    return State().pointer.focused;
}
bool Input::QuitRequested() {
    return State().pointer.quit;
}
CallbackList<bool>& Input::OnFocusChanged() {
    return State().focusChanged;
}
void Input::SetPointerCapturedByOverlay(bool captured) {
    // Takes effect at once and is read when BeginFrame applies a press, not when that press was
    // queued.
    State().pointer.captured = captured;
}
bool Input::IsPointerCapturedByOverlay() {
    return State().pointer.captured;
}

} // namespace stopgo::platform
