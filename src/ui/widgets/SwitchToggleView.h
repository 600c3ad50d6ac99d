/*
 * Declares a two-state switch built from a handle that moves between two positions and a
 * background that changes between two colours. Listeners register through OnToggle.
 */
#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/IPointerClickHandler.h"

#include <glm/glm.hpp>

namespace stopgo::platform {
class Image;
class RectTransform;
} // namespace stopgo::platform

namespace stopgo::ui {

// An on/off switch: a click flips it and reports the new state; SetState from code reports nothing.
class SwitchToggleView final : public platform::Component, public platform::IPointerClickHandler {
public:
    // The handle and the background are optional: SetState skips a null one and still records the
    // state.
    struct Parts {
        platform::RectTransform* handle = nullptr;
        glm::vec2 onPosition{0.f};
        glm::vec2 offPosition{0.f};
        platform::Image* background = nullptr;
        glm::vec4 onColor{1.f};
        glm::vec4 offColor{0.5f, 0.5f, 0.5f, 1.f};
    };

    // Stores the parts without applying a look, so call SetState once to make the visuals match
    // the initial off state.
    explicit SwitchToggleView(const Parts& parts);

    platform::CallbackList<bool>& OnToggle() { return _onToggle; }
    bool State() const { return _state; }
    void Toggle();
    // Applies the look even when the state is unchanged.
    void SetState(bool state);
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    platform::Ref<platform::RectTransform> _handle;
    glm::vec2 _onPosition;
    glm::vec2 _offPosition;
    platform::Ref<platform::Image> _background;
    glm::vec4 _onColor;
    glm::vec4 _offColor;
    platform::CallbackList<bool> _onToggle;
    bool _state = false;
};

} // namespace stopgo::ui
