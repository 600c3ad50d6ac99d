#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform {
class Transform;
}

namespace stopgo::gameplay {

// The cloud's place once the player is past untilLevel (the previous entry's place holds up to it).
struct CloudPositionForLevel {
    int untilLevel = 0;
    platform::Ref<platform::Transform> positionTransform;
};

} // namespace stopgo::gameplay
