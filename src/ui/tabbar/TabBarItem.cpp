/*
 * Switches one tab between its available, selected and locked looks and passes button clicks on to
 * listeners. The look changes go through SetRoot, which lets the lock win over any requested root.
 * The item does not remember a selection made while it is locked.
 */
#include "ui/tabbar/TabBarItem.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace stopgo::ui {

using namespace platform;

TabBarItem::TabBarItem(const Parts& parts)
    : _button(parts.button), _screenType(parts.screenType), _activeRoot(parts.activeRoot),
      _selectedRoot(parts.selectedRoot), _icon(parts.icon), _lockIcon(parts.lockIcon) {}

void TabBarItem::Awake() {
    if (auto* button = _button.Get()) {
        // Clicks are forwarded for locked tabs too; the listener gets the item and can ask
        // IsLocked. The lambda holds this, so OnDestroy disposes the subscription.
        _buttonClick = button->OnClick().Add([this] { _onClick.Invoke(*this); });
    }
}

bool TabBarItem::IsSelectedShown() const {
    const auto* root = _selectedRoot.Get();
    return root && root->ActiveSelf();
}

bool TabBarItem::IsActiveShown() const {
    const auto* root = _activeRoot.Get();
    return root && root->ActiveSelf();
}

void TabBarItem::SetRoot(GameObject* root) {
    auto* active = _activeRoot.Get();
    auto* selected = _selectedRoot.Get();
    if (active) {
        active->SetActive(!_isLocked && root == active);
    }
    if (selected) {
        selected->SetActive(!_isLocked && root == selected);
    }
}

void TabBarItem::SetActive() {
    SetRoot(_activeRoot.Get());
}

void TabBarItem::SetSelected() {
    // A locked tab shows neither root, selected or not.
    SetRoot(_isLocked ? _activeRoot.Get() : _selectedRoot.Get());
}

void TabBarItem::SetLocked(bool locked) {
    const bool wasLocked = _isLocked;
    // Stored before SetRoot is called, because SetRoot reads it.
    _isLocked = locked;
    if (auto* icon = _icon.Get()) {
        icon->SetActive(!locked);
    }
    if (auto* lockIcon = _lockIcon.Get()) {
        lockIcon->SetActive(locked);
    }
    if (locked) {
        SetRoot(nullptr);
    } else if (wasLocked) {
        // Only a real unlock resets the look to active; SetLocked(false) on an open tab leaves a
        // selected look alone. A caller that wants the unlocked tab selected calls SetSelected
        // afterwards.
        SetRoot(_activeRoot.Get());
    }
}

} // namespace stopgo::ui
