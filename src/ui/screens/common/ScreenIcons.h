#pragma once

namespace stopgo::ui {

// The white icons of the lobby, the HUD and the result screens, drawn once into the sprite atlas
// (tinted by the images that use them): "Icon/Gear", "Icon/Clock", "Icon/Play", "Icon/Restart",
// "Icon/Flame", "Icon/Check", "Icon/Gift". Templates call EnsureAdded before using them; it adds them again
// after the atlas was reset.
class ScreenIcons {
public:
    static constexpr int kSize = 80; // pixels per side

    static void EnsureAdded();
};

} // namespace stopgo::ui
