#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace stopgo::ui {

// Each time its object is shown, pops it in with an overshoot, holds it, then fades it out through
// the CanvasGroup on the same object: a banner that announces something and gets out of the way.
class PopInOnEnable final : public platform::Component {
public:
    explicit PopInOnEnable(float holdSeconds) : _hold(holdSeconds) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _hold;
    platform::Sequence _show;
};

} // namespace stopgo::ui
