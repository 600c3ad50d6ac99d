#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Object.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

class RectTransform;

// A scroll view: dragging moves its content (a child rect of the viewport) along the enabled axes;
// released, the content keeps its velocity and slows down by the deceleration rate (the fraction of
// speed left after a second), and an elastic view springs back inside its bounds (a clamped one
// never leaves them). Positions and velocity are in the content's anchored-position units; time is
// unscaled, so a paused game still scrolls. Clip the viewport with a Mask or RectMask2D.
class ScrollRect final : public UiBehaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    // The visible area; the scroll view's own rect when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType type) { _movement = type; }
    // Seconds the elastic spring takes, roughly, to bring the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.f); }
    bool IsDragging() const { return _dragging; }

    // 0 = left / bottom edge of the content at the viewport's, 1 = right / top.
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

    // Fired with the normalized position whenever the content moved or the bounds changed.
    CallbackList<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // The UI phase, after the pointer events: inertia, elasticity and value callbacks of every
    // enabled scroll view.
    static void TickAll();

    ~ScrollRect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateTick(float dt);
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedAxis(float value, int axis);
    bool LocalCursor(glm::vec2 screen, glm::vec2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    glm::vec2 _velocity{0.f};
    bool _dragging = false;
    glm::vec2 _pointerStartLocal{0.f};
    glm::vec2 _contentStartPosition{0.f};
    UiRect _viewBounds;
    UiRect _contentBounds;
    UiRect _prevViewBounds;
    UiRect _prevContentBounds;
    glm::vec2 _prevPosition{0.f};
    bool _hasPrev = false;
    CallbackList<glm::vec2> _onValueChanged;
};

} // namespace stopgo::platform
