#pragma once

namespace stopgo::ui {

// Registers the templates of the lobby, map, in-game, level complete, level failed and skin shop
// screens and of the skin reward popup under the ids the packaged UI static data names, and the
// HUD's pooled coin text and the shop's pooled cell.
class ScreenTemplates {
public:
    static constexpr const char* kPopupText = "UI/PopupText";

    static void RegisterAll();
};

} // namespace stopgo::ui
