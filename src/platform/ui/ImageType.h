#pragma once

namespace stopgo::platform {

enum class ImageType {
    Simple, // the sprite (or plain colour) stretched over the rect
    Sliced, // nine-slice: the sprite's border stays unstretched
    Filled, // only the fillAmount part, by the fill method
};

} // namespace stopgo::platform
