/*
 * Stores an on/off flag and routes clicks and both setters through Set. Set lets the group adjust
 * the requested state, then updates the graphic and finally calls the listeners if asked to. The
 * group calls back into the other toggles during this, so their listeners run before this toggle's
 * own.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace stopgo::platform {

Toggle::~Toggle() {
    if (auto* group = _group.Get()) {
        group->Unregister(*this);
    }
}

Graphic* Toggle::CheckGraphic() const {
    return _graphic.Get();
}
ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = Ref<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.Get()) {
        old->Unregister(*this);
    }
    _group = Ref<ToggleGroup>(group);
    if (group) {
        // Must precede NotifyToggleOn: the others may go off only if the group already finds this
        // toggle on in its list.
        group->Register(*this);
        if (_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    const bool was = _isOn;
    // Stored before the group is consulted, since AnyTogglesOn reads this flag too.
    _isOn = on;
    // In a group that must keep one on, switching the last one off switches it back on.
    if (ToggleGroup* group = _group.Get()) {
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            if (!was) {
                group->NotifyToggleOn(*this);
            }
        }
    }
    // A refused switch-off also ends here, leaving graphic and listeners alone.
    if (_isOn == was) {
        return;
    }
    ShowGraphic();
    if (notify) {
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::ShowGraphic() const {
    if (auto* graphic = _graphic.Get()) {
        graphic->SetEnabled(_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

} // namespace stopgo::platform
