#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Object.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace stopgo::platform {

class Graphic;
class ToggleGroup;

// An on/off selectable: a click flips it (within a group, turns it on and the others off). Its
// graphic (a check mark) is shown while on. OnValueChanged fires with the new value on changes
// made by clicks and by SetIsOn, not by SetIsOnWithoutNotify.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    CallbackList<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

    ~Toggle() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    CallbackList<bool> _onValueChanged;
};

} // namespace stopgo::platform
