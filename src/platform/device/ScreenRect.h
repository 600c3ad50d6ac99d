#pragma once

namespace stopgo::platform {

// A rectangle on the screen in pixels, origin at the bottom-left corner as in screen space.
struct ScreenRect {
    float X = 0.f;
    float Y = 0.f;
    float Width = 0.f;
    float Height = 0.f;

    bool operator==(const ScreenRect&) const = default;
};

} // namespace stopgo::platform
