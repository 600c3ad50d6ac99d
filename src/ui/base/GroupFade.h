#pragma once

#include "platform/tween/Tween.h"

namespace stopgo::platform {
class CanvasGroup;
}

namespace stopgo::ui {

// How screens and popups fade their canvas group in and out.
class GroupFade {
public:
    // A tween of the group's alpha, from its alpha when the tween starts to alpha, in scaled time;
    // it ends quietly once the group's object is gone.
    static platform::Tween To(platform::CanvasGroup& group, float alpha, float duration);

    // A screen on its way out takes no touches: a press on it would be a click once it is shown
    // again, and the screen under it must be usable at once.
    static void SetTakesTouches(platform::CanvasGroup& group, bool takesTouches);
};

} // namespace stopgo::ui
