#pragma once

#include "platform/scene/Component.h"

namespace stopgo::platform {

// Base of the UI components: gives the object its RectTransform when it wakes (every UI element
// has one, which is where the canvas passes find its UI components).
class UiBehaviour : public Component {
protected:
    void Awake() override;
};

} // namespace stopgo::platform
