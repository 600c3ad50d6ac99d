/*
 * Rewrites the local scale on each update, so a scale set elsewhere lasts only until then.
 */
#include "gameplay/effects/RelativeScaler.h"

#include "platform/scene/Transform.h"

namespace stopgo::gameplay {

void RelativeScaler::ResetScale() {
    originalScale = GetTransform().LocalScale();
}

void RelativeScaler::Update() {
    GetTransform().SetLocalScale(originalScale * relativeScale);
}

} // namespace stopgo::gameplay
