/*
 * Gives the screen size to Device and Camera without opening a window, and answers every pixel
 * request with an empty image and false.
 */
#include "platform/backend/null/NullBackend.h"

#include "platform/device/Device.h"
#include "platform/render/Camera.h"

namespace stopgo::platform {

NullBackend::NullBackend(glm::ivec2 screenSize) : _size(screenSize) {}

bool NullBackend::Init() {
    Device::SetScreenSize(_size.x, _size.y);
    Camera::SetScreenSize(_size.x, _size.y);
    return true;
}

bool NullBackend::ReadPixels(FrameImage& out) {
    out = FrameImage{};
    return false;
}

} // namespace stopgo::platform
