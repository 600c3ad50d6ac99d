#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string_view>

namespace stopgo::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// A missions button: its caption, the play icon of a button paid by an ad, and whether it takes touches.
class DailyMissionsButtonView final : public platform::Component {
public:
    DailyMissionsButtonView(platform::Button& button, platform::Text& caption, platform::GameObject& adIcon);

    platform::Button* Button() const { return _button.Get(); }
    platform::RectTransform* RectTransform() const;
    void SetState(std::string_view caption, bool showAdIcon, bool interactable);
    void SetShown(bool shown);

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _caption;
    platform::Ref<platform::GameObject> _adIcon;
};

} // namespace stopgo::ui
