#pragma once

namespace stopgo::ui {

// The game's own white icons, drawn once into the sprite atlas (tinted by the images that use them):
// "Icon/Home", "Icon/Shirt", "Icon/Trophy", "Icon/Missions", "Icon/Lock", "Icon/Cloud", "Icon/Phone",
// "Icon/NoWifi", "Icon/ArrowUp", "Icon/ArrowDown", "Icon/Star", "Icon/Close", "Icon/Speaker",
// "Icon/Shield". Templates call EnsureAdded before using them; it
// adds them again after the atlas was reset.
class UiIcons {
public:
    static constexpr int kSize = 80; // pixels per side

    static void EnsureAdded();
};

} // namespace stopgo::ui
