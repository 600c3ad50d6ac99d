/*
 * Moves a content rect under a viewport from two sides: pointer events place it during a drag, and
 * TickAll applies spring, coasting and change callbacks to the enabled views. Both refresh the
 * view and content bounds in the viewport's space, ask CalculateOffset what gap a move would
 * leave, and write through SetContentAnchoredPosition, which drops movement on a switched-off
 * axis. During a drag the tick measures speed instead of moving the content; after release it
 * spends that speed. The bounds are a cache, so they have to be refreshed with UpdateBounds before
 * they are relied on.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace stopgo::platform {

namespace {
struct ScrollRegistry {
    std::vector<ScrollRect*> enabled;
    std::vector<Ref<ScrollRect>> snapshot; // kept so ticking does not allocate
};
ScrollRegistry& Registry() {
    static ScrollRegistry registry;
    static StaticResetHook hook{[] { Registry() = ScrollRegistry{}; }};
    return registry;
}

// How far an over-stretched drag moves: less and less the further it goes, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    // In a view of 100 units, an overshoot of 100 gives (1 - 1/1.55) * 100, about 35 units; the
    // sign follows the overshoot.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

// A critically damped spring toward target (the common engines' SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Passing the target ends the motion: the value lands exactly on it and the speed becomes
    // zero. dt is a divisor here, and LateTick calls this only with a positive one.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = (output - target) / dt;
    }
    return output;
}

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 1e-4f * std::max(1.f, std::max(std::abs(a), std::abs(b)));
}
} // namespace

ScrollRect::~ScrollRect() {
    std::erase(Registry().enabled, this);
}

void ScrollRect::OnEnable() {
    auto& enabled = Registry().enabled;
    // Registered once however often this runs, so TickAll does not tick a view twice.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
}

void ScrollRect::OnDisable() {
    std::erase(Registry().enabled, this);
    // A view switched off in mid-drag must not resume the drag or go on gliding when enabled
    // again.
    _dragging = false;
    _velocity = glm::vec2(0.f);
}

RectTransform* ScrollRect::Content() const {
    return _content.Get();
}
void ScrollRect::SetContent(RectTransform* content) {
    _content = Ref<RectTransform>(content);
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = Ref<RectTransform>(viewport);
}

RectTransform* ScrollRect::Viewport() const {
    if (auto* viewport = _viewport.Get()) {
        return viewport;
    }
    return RectTransform::Find(GetGameObject());
}

bool ScrollRect::LocalCursor(glm::vec2 screen, glm::vec2& local) const {
    const RectTransform* view = Viewport();
    return view && view->ScreenPointToLocalPoint(screen, local);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    RectTransform* content = Content();
    if (!view) {
        return;
    }
    _viewBounds = view->Rect();
    if (!content) {
        _contentBounds = UiRect{};
        return;
    }
    // The content's corners in the viewport's space.
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    // Corners come in screen pixels; mapping each back gives an upright box in the viewport's
    // space, even for scaled or rotated content.
    for (const auto& corner : content->WorldCorners()) {
        glm::vec2 local;
        if (view->ScreenPointToLocalPoint(glm::vec2(corner), local)) {
            lo = glm::min(lo, local);
            hi = glm::max(hi, local);
        }
    }
    // Still inverted from the starting values, so no corner could be mapped.
    if (lo.x > hi.x) {
        _contentBounds = UiRect{};
        return;
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    glm::vec2 size = hi - lo;
    glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 excess = _viewBounds.Size() - size;
    const glm::vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.f) {
            // Padding goes to the side away from the pivot. Content spanning 40 to 100 in a view
            // of 0 to 100, with pivot 1, has an excess of 40: its centre moves from 70 to 50 and
            // the box becomes 0 to 100, which leaves no gap to correct.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.Size()[axis];
        }
    }
    _contentBounds = UiRect{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// The correction that closes the gap left after a move by delta, or zero. For a view of 0 to 100
// and content at 10 to 210, minOffset is -10, so the content goes back by 10. The left edge is
// tested before the right and the top before the bottom, which decides the case of gaps on both
// sides. The 0.001 margin ignores rounding noise.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.f);
    if (_movement == MovementType::Unrestricted) {
        return offset;
    }
    const glm::vec2 min = _contentBounds.Min() + delta;
    const glm::vec2 max = _contentBounds.Max() + delta;
    if (_horizontal) {
        const float minOffset = _viewBounds.Min().x - min.x;
        const float maxOffset = _viewBounds.Max().x - max.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float minOffset = _viewBounds.Min().y - min.y;
        const float maxOffset = _viewBounds.Max().y - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    const glm::vec2 current = content->AnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    // LateTick compares the bounds after this call, so they have to match the new position.
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

glm::vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    glm::vec2 result(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = _contentBounds.Size()[axis];
        const float viewSize = _viewBounds.Size()[axis];
        // UpdateBounds pads small content to the view's size, so the division below would be by
        // about zero; the answer is one end or the other.
        if (contentSize <= viewSize || NearlyEqual(contentSize, viewSize)) {
            result[axis] = _viewBounds.Min()[axis] > _contentBounds.Min()[axis] ? 1.f : 0.f;
        } else {
            // A view of 0 to 100 over content of -50 to 250 gives 50 / 200 = 0.25. Over-stretched
            // content gives values below 0 or above 1.
            result[axis] = (_viewBounds.Min()[axis] - _contentBounds.Min()[axis]) / (contentSize - viewSize);
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // With 300 units of content in a view of 100, 200 are hidden, and a value of 0.5 puts the
    // content's lower edge 100 below the view's. The anchored position then shifts by the distance
    // from the present edge to that one.
    const float contentMin = _viewBounds.Min()[axis] - value * hidden;
    glm::vec2 anchored = content->AnchoredPosition();
    const float target = anchored[axis] + contentMin - _contentBounds.Min()[axis];
    if (std::abs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        content->SetAnchoredPosition(anchored);
        _velocity[axis] = 0.f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops gliding content and keeps old speed out of the next drag.
    _velocity = glm::vec2(0.f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !Content()) {
        return;
    }
    UpdateBounds();
    _pointerStartLocal = glm::vec2(0.f);
    LocalCursor(eventData.position, _pointerStartLocal);
    // OnDrag measures from these start values, not from the previous event, so errors do not add
    // up and the rubber effect is not applied on top of itself.
    _contentStartPosition = Content()->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    glm::vec2 local;
    if (!_dragging || !Content() || !LocalCursor(eventData.position, local)) {
        return;
    }
    UpdateBounds();
    glm::vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    // The bounds describe the present position, so only the remaining move is passed. The full
    // offset puts the content at the edge; an elastic view then gives part of the overshoot back.
    const glm::vec2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    position += offset;
    if (_movement == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.f) {
                position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::LateTick(float dt) {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.f));
    if (dt > 0.f) {
        if (!_dragging && (offset != glm::vec2(0.f) || _velocity != glm::vec2(0.f))) {
            glm::vec2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (_movement == MovementType::Elastic && offset[axis] != 0.f) {
                    float speed = _velocity[axis];
                    position[axis] =
                        SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
                    _velocity[axis] = std::abs(speed) < 1.f ? 0.f : speed;
                } else if (_inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135, a speed of 1000 is 135 after one second in however many steps. The
                    // cut-off below ends a decay that would otherwise trail on.
                    _velocity[axis] *= std::pow(_decelerationRate, dt);
                    if (std::abs(_velocity[axis]) < 1.f) {
                        _velocity[axis] = 0.f;
                    }
                    position[axis] += _velocity[axis] * dt;
                } else {
                    _velocity[axis] = 0.f;
                }
            }
            if (_movement == MovementType::Clamped) {
                // The bounds still describe the position before this step, hence the delta.
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            const glm::vec2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
            // A frame of 0.02 s takes a fifth of the difference, one of 0.1 s or more takes all of
            // it. This evens out jerky input, and holding still before release lets the speed run
            // down.
            _velocity += (newVelocity - _velocity) * std::min(1.f, dt * 10.f);
        }
    }
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        content->AnchoredPosition() != _prevPosition) {
        // The first pass only records a baseline and reports nothing.
        const bool first = !_hasPrev;
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        // Stored before the callbacks, so a listener that moves the content is noticed on the next
        // tick, and one that throws does not get the same change reported again.
        _prevPosition = content->AnchoredPosition();
        _hasPrev = true;
        if (!first) {
            _onValueChanged.Invoke(NormalizedPosition());
        }
    }
}

void ScrollRect::TickAll() {
    auto& r = Registry();
    r.snapshot.clear();
    // Listeners may enable, disable or destroy views during the loop, which changes the enabled
    // list; the copy stays fixed and each entry is checked before its turn.
    for (auto* scroll : r.enabled) {
        r.snapshot.emplace_back(scroll);
    }
    const float dt = Time::UnscaledDeltaTime();
    for (auto& ref : r.snapshot) {
        auto* scroll = ref.Get();
        if (!scroll || !scroll->IsActiveAndEnabled()) {
            continue;
        }
        // Value listeners are game code: one that throws is logged and the others go on.
        try {
            scroll->LateTick(dt);
        } catch (const std::exception& e) {
            Log::Error("[ScrollRect] " + scroll->Name() + ": unhandled exception: " + e.what());
        } catch (...) {
            Log::Error("[ScrollRect] " + scroll->Name() + ": unhandled exception");
        }
    }
}

} // namespace stopgo::platform
