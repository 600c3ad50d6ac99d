#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform {
class Transform;
}

namespace stopgo::gameplay {

// Where the map camera looks from a level on (0-based level index).
struct LevelCamera {
    int levelNumber = 0;
    platform::Ref<platform::Transform> scrollPosition;
};

} // namespace stopgo::gameplay
