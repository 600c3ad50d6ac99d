#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>

namespace stopgo::test {

// A headless UI scene for tests: an engine whose UI phase runs the EventSystem on a screen of a
// given size, helpers to build rects, and touches given in UI screen points (origin bottom-left).
class UiScene {
public:
    explicit UiScene(glm::ivec2 screen = {1080, 1920});

    // A root canvas scaled from the 1080 x 1920 reference (or unscaled).
    platform::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                                 bool scaleWithScreen = true);
    // A child rect with anchors, anchored position, size delta and pivot.
    static platform::RectTransform& MakeRect(const std::string& name, platform::Transform& parent,
                                             glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                                             glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
    // A centred rect of that size and position.
    static platform::RectTransform& MakeBox(const std::string& name, platform::Transform& parent,
                                            glm::vec2 position, glm::vec2 size);

    void Step(int frames = 1);
    // Each runs one frame, the frame in which the UI sees it.
    void Press(glm::vec2 screenPoint);
    void Move(glm::vec2 screenPoint);
    void Release();
    void Tap(glm::vec2 screenPoint);

    platform::Engine& GetEngine() { return _engine; }

private:
    platform::Engine _engine;
    glm::vec2 _pointer{0.f};
};

} // namespace stopgo::test
