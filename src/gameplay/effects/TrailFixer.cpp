/*
 * Records the starting local angles and reapplies them as world angles on each update.
 */
#include "gameplay/effects/TrailFixer.h"

#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

void TrailFixer::Start() {
    baseAngle = GetTransform().LocalEulerAngles();
}

void TrailFixer::Update() {
    GetTransform().SetEulerAngles(baseAngle);
}

} // namespace stopgo::gameplay
