/*
 * Keeps one shared fade state and turns it into at most one quad the size of the device screen.
 * Setters that affect the picture store their value and raise a dirty flag; the quad is built when
 * DrawList is next called, so several changes in between cost one rebuild. A sprite and an
 * external texture exclude each other, as setting either clears the other. Visibility and touch
 * blocking are worked out from the stored values on demand.
 */
#include "platform/ui/ScreenFade.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Device.h"
#include "platform/ui/SpriteAtlas.h"

#include <algorithm>
#include <string>

namespace stopgo::platform {

namespace {
struct FadeState {
    glm::vec4 color{0.f, 0.f, 0.f, 1.f};
    float alpha = 0.f;
    std::string sprite;
    int externalTexture = -1;
    bool blocks = false;
    UiDrawList list;
    bool dirty = true;
    glm::ivec2 builtFor{0};
};

FadeState& State() {
    static FadeState state;
    static StaticResetHook hook{[] { State() = FadeState{}; }};
    return state;
}
} // namespace

glm::vec4 ScreenFade::Color() {
    return State().color;
}

void ScreenFade::SetColor(glm::vec4 color) {
    auto& s = State();
    s.dirty |= color != s.color;
    s.color = color;
}

float ScreenFade::Alpha() {
    return State().alpha;
}

void ScreenFade::SetAlpha(float alpha) {
    auto& s = State();
    alpha = std::clamp(alpha, 0.f, 1.f);
    s.dirty |= alpha != s.alpha;
    s.alpha = alpha;
}

void ScreenFade::SetSprite(std::string_view name) {
    auto& s = State();
    // An unknown name keeps the texture set before; the empty name skips the lookup and clears it.
    if (!name.empty() && !SpriteAtlas::Find(name)) {
        Log::Error("[ScreenFade] no sprite named \"" + std::string(name) + "\"");
        return;
    }
    s.sprite = std::string(name);
    s.externalTexture = -1;
    s.dirty = true;
}

void ScreenFade::SetExternalTexture(int id) {
    auto& s = State();
    s.sprite.clear();
    s.externalTexture = id;
    s.dirty = true;
}

void ScreenFade::ClearTexture() {
    auto& s = State();
    s.sprite.clear();
    s.externalTexture = -1;
    s.dirty = true;
}

void ScreenFade::SetBlocksRaycasts(bool on) {
    State().blocks = on;
}
bool ScreenFade::BlocksRaycasts() {
    return State().blocks && IsVisible();
}
bool ScreenFade::IsVisible() {
    return State().alpha * State().color.w > 0.f;
}

const UiDrawList& ScreenFade::DrawList() {
    auto& s = State();
    const glm::ivec2 screen(Device::ScreenWidth(), Device::ScreenHeight());
    // No setter reports a new screen size, so it is compared here.
    if (!s.dirty && screen == s.builtFor) {
        return s.list;
    }
    s.dirty = false;
    s.builtFor = screen;
    s.list.Clear();
    if (IsVisible()) {
        UiTexture texture{UiTextureKind::Sprites, 0};
        glm::vec2 uvMin;
        glm::vec2 uvMax;
        // A name the atlas does not find at rebuild time falls through to the plain colour.
        const Sprite* sprite = s.sprite.empty() ? nullptr : SpriteAtlas::Find(s.sprite);
        if (s.externalTexture >= 0) {
            texture = UiTexture{UiTextureKind::External, s.externalTexture};
            uvMin = glm::vec2(0.f);
            uvMax = glm::vec2(1.f);
        } else if (sprite) {
            uvMin = sprite->uvMin;
            uvMax = sprite->uvMax;
        } else {
            const Sprite& white = SpriteAtlas::White();
            // Both corners get the same point, the middle of the white sprite, so the whole quad
            // samples one spot and its edges cannot pick up neighbouring sprites.
            uvMin = uvMax = (white.uvMin + white.uvMax) * 0.5f;
        }
        const glm::vec2 size(screen);
        glm::vec4 color = s.color;
        // A colour alpha of 0.5 under a fade alpha of 0.5 draws at 0.25.
        color.w *= s.alpha;
        s.list.SetState(texture, UiClip{});
        s.list.AddQuad({glm::vec2(0.f), glm::vec2(0.f, size.y), size, glm::vec2(size.x, 0.f)}, uvMin, uvMax,
                       color);
    }
    s.list.MarkRebuilt();
    return s.list;
}

} // namespace stopgo::platform
