#pragma once

#include "platform/text/TextAnchor.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace stopgo::platform {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

// Building blocks of the UI templates, in canvas units of the 1080 x 1920 portrait reference: rects
// anchored to their parent, rounded panels, texts with a drop shadow, coin icons and push buttons
// that sink when pressed. Templates compose them so every screen looks alike.
class UiKit {
public:
    // A child rect with anchors, anchored position, size delta and pivot.
    static platform::RectTransform& Rect(platform::Transform& parent, std::string name, glm::vec2 anchorMin,
                                         glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size,
                                         glm::vec2 pivot = glm::vec2(0.5f));
    // A rect of that size centred on a point of the parent's centre.
    static platform::RectTransform& Box(platform::Transform& parent, std::string name, glm::vec2 position,
                                        glm::vec2 size);
    // A rect covering the parent, inset on every side.
    static platform::RectTransform& Fill(platform::Transform& parent, std::string name, float inset = 0.f);

    // A plain or rounded colour panel on the rect's object.
    static platform::Image& Panel(platform::RectTransform& rect, glm::vec4 color, float radius = 0.f);
    // A rounded card with a darker rim below it, as the popups and overlays use.
    static platform::Image& Card(platform::RectTransform& rect, glm::vec4 color = glm::vec4(1.f),
                                 glm::vec4 shade = glm::vec4(0.f), float radius = 48.f);

    // A text filling the parent (inset), best-fitting down to half its size so long texts stay inside.
    static platform::Text& Label(platform::Transform& parent, std::string name, std::string_view text,
                                 float size, glm::vec4 color, bool bold = true,
                                 platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
    // The same with a soft drop shadow behind it; returns the front text.
    static platform::Text& ShadowLabel(platform::Transform& parent, std::string name, std::string_view text,
                                       float size, glm::vec4 color = glm::vec4(1.f),
                                       platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);

    // A sprite of the atlas tinted by color.
    static platform::Image& Icon(platform::Transform& parent, std::string name, std::string_view sprite,
                                 glm::vec2 position, glm::vec2 size, glm::vec4 color = glm::vec4(1.f));
    static platform::Image& CoinIcon(platform::Transform& parent, std::string name, glm::vec2 position,
                                     float size);

    // A push button: a rounded face over a darker lip, the label on the face; it tints and shrinks
    // while held. Its object carries the Button; "<name>/Face/Label" is the label.
    static platform::Button& PushButton(platform::Transform& parent, std::string name, std::string_view label,
                                        glm::vec2 position, glm::vec2 size, glm::vec4 face, glm::vec4 lip);
    // The label text of a PushButton.
    static platform::Text* ButtonLabel(platform::Button& button);
};

} // namespace stopgo::ui
