#pragma once

namespace stopgo::ui {

// Registers the templates of the lobby, map, in-game, level complete and level failed screens
// under the ids the packaged UI static data names, and the HUD's pooled coin text.
class ScreenTemplates {
public:
    static constexpr const char* kPopupText = "UI/PopupText";

    static void RegisterAll();
};

} // namespace stopgo::ui
