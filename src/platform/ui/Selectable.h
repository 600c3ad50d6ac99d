#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UiBehaviour.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

class Graphic;

// Base of the controls that take touches (buttons, toggles). Tracks press and hover and shows its
// state on a target graphic: a colour tint, a press scale of the object, both or neither. It is
// interactable only while its own flag and every canvas group above allow it.
class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale, ColorTintAndScale };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Own flag and the canvas groups above.
    bool IsInteractable() const;

    // The graphic tinted by state; the Graphic on the same object unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }

    State CurrentState() const { return StateFor(IsInteractable()); }
    bool IsPressed() const { return _pointerDown && _pointerInside; }

    // Canvas side: what the canvas groups above allowed in the last UI pass, so the per-frame look
    // need not walk the hierarchy (touches still check the groups themselves).
    void SetGroupInteractable(bool on) { _groupInteractable = on; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    State StateFor(bool interactable) const;
    void ApplyState(State state, bool instant);
    void ApplyScale(bool pressed);

    bool _interactable = true;
    Ref<Graphic> _target;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    float _pressedScale = 0.95f;

    bool _groupInteractable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _scaled = false;
    glm::vec3 _restScale{1.f};
    glm::vec4 _tintFrom{1.f};
    glm::vec4 _tintTo{1.f};
    float _tintElapsed = 0.f;
    State _shown = State::Normal;
    bool _hasShown = false;
};

} // namespace stopgo::platform
