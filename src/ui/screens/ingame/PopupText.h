#pragma once

#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "toolkit/pooling/GenericPoolElement.h"

#include <glm/glm.hpp>

#include <string_view>

namespace stopgo::platform {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

// A pooled "+n" that rises and fades over a point of the world (a coin just taken) and then goes
// back to its pool: in use for about 0.65 s with the default duration. While it follows its point,
// it is placed over the point's projection each frame, so it stays there as the camera moves.
class PopupText final : public toolkit::GenericPoolElement {
public:
    struct Parts {
        platform::Text* text = nullptr;
        // Holds the text and its rim: they rise and fade as one.
        platform::CanvasGroup* body = nullptr;
        float duration = 0.5f;          // seconds of the rise
        glm::vec2 distance{0.f, 200.f}; // how far the text rises, canvas units
    };

    explicit PopupText(const Parts& parts);

    void SetText(std::string_view text);
    void SetColor(glm::vec4 color);
    // Placed under parent each frame over the world point, offset by `offset` canvas units.
    void Play(glm::vec3 worldPosition, glm::vec2 offset = glm::vec2(0.f));
    // Stays where it was placed.
    void Play();

    bool IsFollowing() const { return _followWorldPosition; }
    platform::RectTransform& Root();

    bool IsAvailable() const override { return true; }
    void Commission() override;
    void Decommission() override;

    // Where a world point lands in a rect (a point of its own space), seen through the main camera;
    // false when there is no camera or the point lies behind it.
    static bool WorldToLocalPoint(glm::vec3 world, const platform::RectTransform& rect, glm::vec2& local);

protected:
    void LateUpdate() override;

private:
    void Animate();
    void Follow();

    platform::Ref<platform::Text> _text;
    platform::Ref<platform::CanvasGroup> _body;
    float _duration;
    glm::vec2 _distance;
    bool _followWorldPosition = false;
    glm::vec3 _worldPosition{0.f};
    glm::vec2 _offset{0.f};
    platform::Tween _rise;
    platform::Sequence _fade;
};

} // namespace stopgo::ui
