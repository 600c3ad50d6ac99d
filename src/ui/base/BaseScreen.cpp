/*
 * Switches a screen at once, without a fade, setting the flag before the object's active state.
 */
#include "ui/base/BaseScreen.h"

#include "platform/scene/GameObject.h"

namespace stopgo::ui {

void BaseScreen::Show() {
    _isVisible = true;
    GetGameObject().SetActive(true);
}

void BaseScreen::Hide() {
    _isVisible = false;
    GetGameObject().SetActive(false);
}

} // namespace stopgo::ui
