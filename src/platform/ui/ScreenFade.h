#pragma once

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTexture.h"

#include <glm/glm.hpp>

#include <string_view>

namespace stopgo::platform {

// One full-screen quad drawn over every canvas: a colour, optionally textured (a sprite or an
// external texture), at an alpha. Class-level so any code (a fade routine, a tween) can drive it.
// While visible it can also swallow touches.
class ScreenFade {
public:
    static glm::vec4 Color();
    static void SetColor(glm::vec4 color); // alpha of the colour multiplies Alpha()
    static float Alpha();
    static void SetAlpha(float alpha); // clamped to [0, 1]
    // A sprite of the sprite atlas stretched over the screen; "" for plain colour.
    static void SetSprite(std::string_view name);
    // A texture the renderer knows by id, stretched over the screen.
    static void SetExternalTexture(int id);
    static void ClearTexture();

    // Whether touches stop at the fade while it is visible (default off).
    static void SetBlocksRaycasts(bool on);
    static bool BlocksRaycasts(); // set and visible

    static bool IsVisible();
    // The quad over the screen (empty while invisible), rebuilt when something changed.
    static const UiDrawList& DrawList();
};

} // namespace stopgo::platform
