#pragma once

namespace stopgo::ui {

// Registers the template of every popup the game opens, under UITemplates::PopupId of its type.
class PopupTemplates {
public:
    static void RegisterAll();
};

} // namespace stopgo::ui
