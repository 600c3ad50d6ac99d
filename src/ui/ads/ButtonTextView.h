#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string_view>

namespace stopgo::platform {
class GameObject;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// A button's label with an optional ad icon beside it.
class ButtonTextView final : public platform::Component {
public:
    ButtonTextView(platform::Text& text, platform::GameObject* adIcon);

    void SetText(std::string_view text, bool showAd);

private:
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::GameObject> _adIcon;
};

} // namespace stopgo::ui
