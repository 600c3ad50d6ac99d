/*
 * Turns the seconds since a blend began into the incoming camera's weight; the cut test keeps zero
 * time out of the division.
 */
#include "platform/camera/CameraBlend.h"

#include "platform/camera/CameraMath.h"

#include <algorithm>

namespace stopgo::platform {

float CameraBlend::Weight(float elapsed) const {
    if (IsCut()) {
        return 1.f;
    }
    const float t = std::clamp(elapsed / time, 0.f, 1.f);
    return style == CameraBlendStyle::Linear ? t : CameraMath::EaseInOut(t);
}

} // namespace stopgo::platform
