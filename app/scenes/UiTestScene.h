#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {
class Scene;
}

namespace stopgo::app {

// The developer scene "ui-test" (`stopgo --scene ui-test`): one canvas with what the game's screens
// are made of, for looking at the UI renderer and for a reference picture. Panels and cards, texts in
// several sizes and colours (rich text too), push buttons (one not interactable), two toggles, a
// radial and a horizontal fill, and a scroll list clipped by its viewport. Nothing in it moves by
// itself, so any frame after the first layout is the same picture.
class UiTestScene {
public:
    static constexpr std::string_view kName = "ui-test";

    // Registers the scene (so it can be loaded again by name) and builds it into the active scene.
    static void Install();
    static void Build(platform::Scene& scene);

    // Where a text's glyphs are drawn: window pixels, origin top-left (a screenshot's rows).
    struct TextBox {
        std::string name;
        glm::ivec4 pixels; // x, y, width, height
    };
    // Every active text outside the scroll list (whose rows may lie under its clip), as laid out now.
    static std::vector<TextBox> TextBoxes();
};

} // namespace stopgo::app
