#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "types/EScreenType.h"

namespace stopgo::platform {
class Button;
class GameObject;
} // namespace stopgo::platform

namespace stopgo::ui {

// One tab of the tab bar: the screen it opens, the look while available (active root), selected
// (selected root) or locked (neither root; the lock icon instead of the icon). Its button's click
// is forwarded as OnClick.
class TabBarItem final : public platform::Component {
public:
    struct Parts {
        platform::Button* button = nullptr;
        types::EScreenType screenType = types::EScreenType::Unknown;
        platform::GameObject* activeRoot = nullptr;
        platform::GameObject* selectedRoot = nullptr;
        platform::GameObject* icon = nullptr;     // optional
        platform::GameObject* lockIcon = nullptr; // optional
    };

    explicit TabBarItem(const Parts& parts);

    types::EScreenType ScreenType() const { return _screenType; }
    bool IsLocked() const { return _isLocked; }
    bool IsSelectedShown() const;
    bool IsActiveShown() const;
    platform::CallbackList<TabBarItem&>& OnClick() { return _onClick; }

    // Shows root (the active or the selected one, or null for neither) unless the item is locked.
    void SetRoot(platform::GameObject* root);
    void SetActive();
    void SetSelected();
    void SetLocked(bool locked);

protected:
    void Awake() override;
    void OnDestroy() override { _buttonClick.Dispose(); }

private:
    platform::Ref<platform::Button> _button;
    types::EScreenType _screenType;
    platform::Ref<platform::GameObject> _activeRoot;
    platform::Ref<platform::GameObject> _selectedRoot;
    platform::Ref<platform::GameObject> _icon;
    platform::Ref<platform::GameObject> _lockIcon;
    bool _isLocked = false;
    platform::CallbackList<TabBarItem&> _onClick;
    platform::Subscription _buttonClick;
};

} // namespace stopgo::ui
