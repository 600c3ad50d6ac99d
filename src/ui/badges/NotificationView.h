#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// A red-dot badge on a tab or button: its root is shown exactly while something waits behind it.
class NotificationView : public platform::Component {
public:
    explicit NotificationView(platform::GameObject& root);

    void UpdateState();
    bool IsShown() const;

protected:
    virtual bool CheckState() const = 0;

private:
    platform::Ref<platform::GameObject> _root;
};

} // namespace stopgo::ui
