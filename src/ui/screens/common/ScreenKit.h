#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace stopgo::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

// The pieces the lobby, HUD and result screens share on top of UiKit, in canvas units of the
// 1080 x 1920 reference, so the screens read as one game.
class ScreenKit {
public:
    // Makes the template root a screen: it covers the screens' root and starts hidden.
    static void SetUpRoot(platform::GameObject& root);
    // A full-screen shade over the game that takes every touch, so nothing under a result screen
    // can be pressed.
    static platform::Image& Dim(platform::Transform& parent, glm::vec4 color);
    // A title banner: a wide rounded plate with a darker rim and a shadowed caption.
    static platform::Text& Ribbon(platform::Transform& parent, std::string name, std::string_view text,
                                  glm::vec2 position, glm::vec2 size, glm::vec4 face, glm::vec4 lip);
    // A round push button with an icon instead of a label.
    static platform::Button& IconButton(platform::Transform& parent, std::string name, std::string_view icon,
                                        glm::vec2 position, float diameter, glm::vec4 face, glm::vec4 lip);
    // A push button whose label sits right of an icon ("[>] CONTINUE").
    static platform::Button& LabelledIconButton(platform::Transform& parent, std::string name,
                                                std::string_view label, std::string_view icon,
                                                glm::vec2 position, glm::vec2 size, glm::vec4 face,
                                                glm::vec4 lip);
    // Resizes a push button's label and its shadow (best fit down to half the size).
    static void SetButtonLabelSize(platform::Button& button, float size);
    // A horizontal bar: a dark rounded track with an inset fill image, which is returned.
    static platform::Image& Bar(platform::Transform& parent, std::string name, glm::vec2 position,
                                glm::vec2 size, glm::vec4 fill);
};

} // namespace stopgo::ui
