#pragma once

#include "platform/tween/Tween.h"

namespace stopgo::platform {
class CanvasGroup;
}

namespace stopgo::ui {

// Tweens of a canvas group's alpha that end quietly once the group is gone.
class GroupFade {
public:
    // From the group's alpha when the tween starts to alpha, in scaled time.
    static platform::Tween To(platform::CanvasGroup& group, float alpha, float duration);
};

} // namespace stopgo::ui
