#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The skin shop's template and its cell's: the detail panel under the coin counter, the rarity tabs,
// the grid of cells down to the tab bar, and the ad gift in the top corner.
class SkinShopScreenTemplate {
public:
    static constexpr const char* kItemTemplate = "UI/SkinShop/CharacterItem";
    // Model units to canvas units: a preview about 2 units tall fills its place.
    static constexpr float kCellModelScale = 112.f;
    static constexpr float kPanelModelScale = 205.f;

    static void Build(platform::GameObject& root);
    static void BuildItem(platform::GameObject& root);
    // Registers the screen's and the cell's templates.
    static void Register();
};

} // namespace stopgo::ui
