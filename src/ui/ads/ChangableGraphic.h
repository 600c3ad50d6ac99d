#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"

#include <glm/vec4.hpp>

namespace stopgo::ui {

// A graphic of an ad button and its two looks: ad ready, no ad.
struct ChangableGraphic {
    platform::Ref<platform::Graphic> Graphic;
    glm::vec4 NormalColor{1.f};
    glm::vec4 DisabledColor{0.6f, 0.6f, 0.6f, 1.f};
};

} // namespace stopgo::ui
