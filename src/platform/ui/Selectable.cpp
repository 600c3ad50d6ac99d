/*
 * Turns pointer events and interactability into one visual state, shown as a tint on a graphic, a
 * scale on the object, or both, depending on the transition. The event handlers update the inside
 * and pressed flags and hand the resulting state to ApplyState, which ignores repeats and starts a
 * fade. Update carries that fade on frame by frame and also catches state changes that came
 * without an event.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace stopgo::platform {

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    if (!on) {
        // Otherwise the control would still count as held down when made interactable again.
        _pointerDown = false;
    }
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::For(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _target = Ref<Graphic>(graphic);
}

Graphic* Selectable::TargetGraphic() const {
    // Once a target is set, the object's first graphic is no longer the fallback, even if the
    // target yields null.
    if (_target.IsSet()) {
        return _target.Get();
    }
    const auto* rt = RectTransform::Find(GetGameObject());
    return rt && !rt->Parts().graphics.empty() ? rt->Parts().graphics.front() : nullptr;
}

// Disabled wins over pressed, and pressed over highlighted.
Selectable::State Selectable::StateFor(bool interactable) const {
    if (!interactable) {
        return State::Disabled;
    }
    if (IsPressed()) {
        return State::Pressed;
    }
    return _pointerInside ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    _pointerDown = true;
    _pointerInside = true;
    ApplyState(CurrentState(), false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    ApplyState(CurrentState(), false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the highlight is right once that changes.
    _pointerInside = true;
    ApplyState(CurrentState(), false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyState(CurrentState(), false);
}

void Selectable::OnEnable() {
    // Forgets the state shown last, so ApplyState cannot skip it after OnDisable has reset colour
    // and scale.
    _hasShown = false;
    ApplyState(CurrentState(), true);
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    ApplyScale(false);
    if (auto* graphic = TargetGraphic()) {
        graphic->SetTransitionColor(glm::vec4(1.f));
    }
}

void Selectable::Update() {
    // Interactable can change through a canvas group without telling us, so look every frame.
    ApplyState(StateFor(_interactable && _groupInteractable), false);
    auto* graphic = TargetGraphic();
    if (!graphic || _tintElapsed >= _colors.fadeDuration) {
        return;
    }
    _tintElapsed += Time::UnscaledDeltaTime();
    // With a fade of 0.2 s, 0.05 s elapsed is a quarter of the way; the cap at 1 stops the last
    // step from overshooting.
    const float t = _colors.fadeDuration > 0.f ? std::min(1.f, _tintElapsed / _colors.fadeDuration) : 1.f;
    graphic->SetTransitionColor(_tintFrom + (_tintTo - _tintFrom) * t);
}

void Selectable::ApplyState(State state, bool instant) {
    if (_hasShown && state == _shown) {
        return;
    }
    _shown = state;
    _hasShown = true;
    const bool tint = _transition == Transition::ColorTint || _transition == Transition::ColorTintAndScale;
    const bool scale = _transition == Transition::Scale || _transition == Transition::ColorTintAndScale;
    if (scale) {
        ApplyScale(state == State::Pressed);
    }
    auto* graphic = TargetGraphic();
    if (!tint || !graphic) {
        return;
    }
    glm::vec4 target = _colors.normal;
    switch (state) {
    case State::Highlighted:
        target = _colors.highlighted;
        break;
    case State::Pressed:
        target = _colors.pressed;
        break;
    case State::Disabled:
        target = _colors.disabled;
        break;
    case State::Normal:
        break;
    }
    target *= _colors.colorMultiplier;
    // Starting from the colour on show lets a new state interrupt a running fade without a jump.
    _tintFrom = graphic->TransitionColor();
    _tintTo = target;
    _tintElapsed = 0.f;
    if (instant || _colors.fadeDuration <= 0.f) {
        // Marks the fade as finished, so Update leaves the colour alone.
        _tintElapsed = _colors.fadeDuration;
        graphic->SetTransitionColor(target);
    }
}

void Selectable::ApplyScale(bool pressed) {
    auto& t = GetTransform();
    // The flag keeps the rest scale from being read while already scaled: with a pressed scale of
    // 0.9, a second pass would save 0.9 as the rest scale and shrink to 0.81.
    if (pressed && !_scaled) {
        _restScale = t.LocalScale();
        t.SetLocalScale(_restScale * _pressedScale);
        _scaled = true;
    } else if (!pressed && _scaled) {
        t.SetLocalScale(_restScale);
        _scaled = false;
    }
}

} // namespace stopgo::platform
