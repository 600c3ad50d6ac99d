/*
 * Runs one pointer through press, move and release, and calls the matching handlers on scene
 * objects. Raycast picks the object from the hit entries the canvases stored when last built,
 * FindHandler climbs from there to an object that can respond, and Execute calls its components.
 * What was found at press time is kept in the shared pointer state, so later moves and the release
 * go to the same objects wherever the pointer is by then. Tap takes a shorter path with event data
 * of its own.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFade.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VirtualList.h"

#include <algorithm>
#include <exception>
#include <string>

namespace stopgo::platform {

namespace {
// One instance serves the whole program. Release leaves data in place, so the last press can still
// be read until the next one replaces it.
struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool pressedOverUI = false;
    // Zero or less means the threshold is worked out from the screen's dpi.
    float dragThreshold = -1.f;
};

PointerState& State() {
    static PointerState state;
    // The reset replaces the whole state, so a custom drag threshold is dropped along with any
    // press in progress.
    static StaticResetHook hook{[] { State() = PointerState{}; }};
    return state;
}

// The nearest object from start upward with an active, enabled component implementing H.
template <class H> GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->GetGameObject().Components()) {
            // An object whose matching components are all disabled is passed over, and the search
            // goes on with its parent.
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) {
                return &t->GetGameObject();
            }
        }
    }
    return nullptr;
}

// Calls every active H on target; a handler that throws is logged and the rest still run.
template <class H, class Call>
void Execute(GameObject* target, const char* what, PointerEventData& data, Call call) {
    if (!target) {
        return;
    }
    // A handler may destroy the target, so the loop tests this reference before it touches the
    // component list again. The size is read anew each turn because handlers may also add or
    // remove components.
    const Ref<GameObject> alive(target);
    for (std::size_t i = 0; alive && i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        auto* handler = dynamic_cast<H*>(c);
        if (!handler || !c->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*handler, data);
        } catch (const std::exception& e) {
            Log::Error(std::string("[UI] ") + target->Name() + ": unhandled exception in " + what + ": " +
                       e.what());
        } catch (...) {
            Log::Error(std::string("[UI] ") + target->Name() + ": unhandled exception in " + what);
        }
    }
}

// A null object has no ancestors, so the answer is false; UpdateHover relies on this to send exits
// all the way to the root when the pointer leaves everything.
bool IsSelfOrAncestor(const GameObject* maybeAncestor, const GameObject* of) {
    for (const Transform* t = of ? &of->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->GetGameObject() == maybeAncestor) {
            return true;
        }
    }
    return false;
}

// Exit for what the pointer left and enter for what it came over, below their common ancestor.
void UpdateHover(PointerEventData& data, GameObject* now) {
    GameObject* before = data.pointerEnter.Get();
    if (before == now) {
        return;
    }
    // Climbs until it meets an object that also holds the new target. Moving from B to C, both
    // children of A, exits B and enters C, while A hears nothing.
    for (Transform* t = before ? &before->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* object = &t->GetGameObject();
        if (IsSelfOrAncestor(object, now)) {
            break;
        }
        Execute<IPointerExitHandler>(object, "OnPointerExit", data,
                                     [](auto& h, auto& d) { h.OnPointerExit(d); });
    }
    // Set between the two loops, so exit handlers still see the old object in the data and enter
    // handlers see the new one.
    data.pointerEnter = Ref<GameObject>(now);
    for (Transform* t = now ? &now->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject* object = &t->GetGameObject();
        if (IsSelfOrAncestor(object, before)) {
            break;
        }
        Execute<IPointerEnterHandler>(object, "OnPointerEnter", data,
                                      [](auto& h, auto& d) { h.OnPointerEnter(d); });
    }
}

void Press(PointerState& s, glm::vec2 position) {
    auto& d = s.data;
    d = PointerEventData{};
    d.position = position;
    d.pressPosition = position;
    d.eligibleForClick = true;
    d.pressTime = Time::RealTimeSinceStartup();
    GameObject* hit = EventSystem::Raycast(position);
    s.pressed = true;
    // Raycast returns null while a fade blocks, so the fade has to be asked separately or the
    // press would count as outside the UI.
    s.pressedOverUI = hit != nullptr || ScreenFade::BlocksRaycasts();
    UpdateHover(d, hit);
    d.rawPointerPress = Ref<GameObject>(hit);
    if (!hit) {
        return;
    }
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(down, "OnPointerDown", d, [](auto& h, auto& e) { h.OnPointerDown(e); });
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // With no down handler the click handler's object takes the press, so it can still receive the
    // pointer up.
    d.pointerPress = Ref<GameObject>(down ? down : click);
    d.pointerClick = Ref<GameObject>(click);
    // Searched for separately from the press, so a button can take the press while a scroll view
    // above it takes the drag.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    d.pointerDrag = Ref<GameObject>(drag);
    Execute<IInitializePotentialDragHandler>(drag, "OnInitializePotentialDrag", d,
                                             [](auto& h, auto& e) { h.OnInitializePotentialDrag(e); });
}

void Move(PointerState& s, glm::vec2 position) {
    auto& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    UpdateHover(d, EventSystem::Raycast(position));
    GameObject* drag = d.pointerDrag.Get();
    // Measured from where the press began, not from the last move, so slow movement adds up: with
    // a threshold of 5, two moves of 4 pixels the same way start the drag on the second.
    if (drag && !d.dragging && glm::length(position - d.pressPosition) >= EventSystem::DragThreshold()) {
        // Sent before dragging is set, so begin handlers still see it as false. The first OnDrag
        // follows within this same call.
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", d, [](auto& h, auto& e) { h.OnBeginDrag(e); });
        d.dragging = true;
        // Dragging something else (a scroll view under a button) cancels the press and its click.
        if (d.pointerPress.Get() != drag) {
            // The up goes out now because pointerPress is cleared just below, which leaves Release
            // nothing to send a second one to. When the pressed object is also the dragged one,
            // this block is skipped and its click stays possible.
            Execute<IPointerUpHandler>(d.pointerPress.Get(), "OnPointerUp", d,
                                       [](auto& h, auto& e) { h.OnPointerUp(e); });
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.pointerClick.Reset();
            d.rawPointerPress.Reset();
        }
    }
    // Read again because the handlers above may have destroyed the dragged object.
    if (d.dragging && (drag = d.pointerDrag.Get()) != nullptr) {
        Execute<IDragHandler>(drag, "OnDrag", d, [](auto& h, auto& e) { h.OnDrag(e); });
    }
}

void Release(PointerState& s, glm::vec2 position) {
    auto& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    // Losing focus lifts the pointer, but that is no tap.
    if (!Input::IsFocused()) {
        d.eligibleForClick = false;
    }
    Execute<IPointerUpHandler>(d.pointerPress.Get(), "OnPointerUp", d,
                               [](auto& h, auto& e) { h.OnPointerUp(e); });
    GameObject* hit = EventSystem::Raycast(position);
    GameObject* clickNow = FindHandler<IPointerClickHandler>(hit);
    // The handler is looked up again under the release point, so sliding off a button and lifting
    // elsewhere gives it an up but no click.
    if (d.eligibleForClick && clickNow && clickNow == d.pointerClick.Get()) {
        Execute<IPointerClickHandler>(clickNow, "OnPointerClick", d,
                                      [](auto& h, auto& e) { h.OnPointerClick(e); });
    }
    if (d.dragging) {
        Execute<IEndDragHandler>(d.pointerDrag.Get(), "OnEndDrag", d,
                                 [](auto& h, auto& e) { h.OnEndDrag(e); });
    }
    // Cleared only after the end-drag and click handlers have run, so both can still tell that a
    // drag took place.
    d.dragging = false;
    // A finger that lifts is over nothing any more.
    UpdateHover(d, nullptr);
    s.pressed = false;
    s.pressedOverUI = false;
}
} // namespace

// Flips y: on a screen 1920 pixels high, an input y of 100 becomes 1820. Flipping again gives 100
// back, so both conversions use the same formula.
glm::vec2 EventSystem::ToScreenPoint(glm::vec2 inputPosition) {
    return {inputPosition.x, static_cast<float>(Device::ScreenHeight()) - inputPosition.y};
}

glm::vec2 EventSystem::ToInputPosition(glm::vec2 screenPoint) {
    return {screenPoint.x, static_cast<float>(Device::ScreenHeight()) - screenPoint.y};
}

const PointerEventData& EventSystem::Pointer() {
    return State().data;
}

float EventSystem::DragThreshold() {
    const float set = State().dragThreshold;
    // At 400 dpi the default is 20 pixels; at 80 dpi it would be 4 and is raised to 5.
    return set > 0.f ? set : std::max(5.f, 0.05f * Device::Dpi());
}

void EventSystem::SetDragThreshold(float pixels) {
    State().dragThreshold = pixels;
}

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) {
    if (ScreenFade::BlocksRaycasts()) {
        return nullptr;
    }
    const auto& canvases = Canvas::DrawOrder();
    // Both loops run backwards because what is drawn last lies on top.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto& hits = (*c)->HitEntries();
        for (auto h = hits.rbegin(); h != hits.rend(); ++h) {
            if (!h->Contains(screenPoint)) {
                continue;
            }
            // Entries hold ids, not pointers, because the graphic may have been destroyed or
            // disabled since the canvas was built. In that case the search carries on with what
            // lies beneath.
            auto* graphic = dynamic_cast<Graphic*>(Object::Find(h->graphic));
            if (graphic && graphic->IsActiveAndEnabled()) {
                return &graphic->GetGameObject();
            }
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUI() {
    const auto& s = State();
    if (s.pressed) {
        return s.pressedOverUI;
    }
    return ScreenFade::BlocksRaycasts() || Raycast(ToScreenPoint(Input::PointerPosition())) != nullptr;
}

void EventSystem::Tick() {
    auto& s = State();
    const glm::vec2 position = ToScreenPoint(Input::PointerPosition());
    // The three steps are separate ifs in this order, so a press and a lift reported in one frame
    // still give a full down, up and click.
    if (Input::GetPointerDown() && !s.pressed) {
        Press(s, position);
    }
    if (s.pressed && position != s.data.position) {
        Move(s, position);
    }
    if (Input::GetPointerUp() && s.pressed) {
        Release(s, position);
    }
    ScrollRect::TickAll();
    VirtualList::TickAll();
    Canvas::UpdateCanvases();
}

bool EventSystem::Tap(GameObject& target) {
    if (!target.ActiveInHierarchy() || !CanvasGroup::For(target).blocksRaycasts) {
        return false;
    }
    const auto* rt = RectTransform::Find(target);
    const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return false;
    }
    GameObject* down = FindHandler<IPointerDownHandler>(&target);
    GameObject* click = FindHandler<IPointerClickHandler>(&target);
    // Checked before anything is sent, so a target without a click handler gets no stray down or
    // up.
    if (!click) {
        return false;
    }
    // Local data leaves a real press in progress, and what Pointer returns, untouched. No raycast
    // is made either, so something covering the target does not stop the tap.
    PointerEventData d;
    d.position = d.pressPosition = rt->ScreenCenter();
    d.eligibleForClick = true;
    d.pressTime = Time::RealTimeSinceStartup();
    d.rawPointerPress = Ref<GameObject>(&target);
    d.pointerPress = Ref<GameObject>(down ? down : click);
    d.pointerClick = Ref<GameObject>(click);
    Execute<IPointerDownHandler>(down, "OnPointerDown", d, [](auto& h, auto& e) { h.OnPointerDown(e); });
    Execute<IPointerUpHandler>(d.pointerPress.Get(), "OnPointerUp", d,
                               [](auto& h, auto& e) { h.OnPointerUp(e); });
    Execute<IPointerClickHandler>(d.pointerClick.Get(), "OnPointerClick", d,
                                  [](auto& h, auto& e) { h.OnPointerClick(e); });
    return true;
}

} // namespace stopgo::platform
