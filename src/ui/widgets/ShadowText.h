#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Text;
}

namespace stopgo::ui {

// Keeps a drop-shadow text saying what its front text says: each late tick copies the front's
// string into the shadow, so code only ever writes the front.
class ShadowText final : public platform::Component {
public:
    ShadowText(platform::Text& text, platform::Text& shadowText);

protected:
    void LateUpdate() override;

private:
    platform::Ref<platform::Text> _text;       // the copy (the shadow)
    platform::Ref<platform::Text> _shadowText; // the text it follows
};

} // namespace stopgo::ui
