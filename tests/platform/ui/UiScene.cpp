/*
 * Builds canvases and rects for the UI tests and drives the engine frame by frame. Touches are
 * queued as input and followed by a frame, so a test can check their effect as soon as the call
 * returns.
 */
#include "UiScene.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace stopgo::test {

using namespace platform;

UiScene::UiScene(glm::ivec2 screen) {
    Device::SetScreenSize(screen.x, screen.y);
}

Canvas& UiScene::MakeCanvas(const std::string& name, int sortingOrder, bool scaleWithScreen) {
    auto& object = GameObject::Create(name);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    if (scaleWithScreen) {
        object.AddComponent<CanvasScaler>();
    }
    return canvas;
}

RectTransform& UiScene::MakeRect(const std::string& name, Transform& parent, glm::vec2 anchorMin,
                                 glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    auto& rt = RectTransform::Of(GameObject::Create(name, &parent));
    // Anchors and pivot come first, because the size delta and anchored position are measured
    // against them.
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& UiScene::MakeBox(const std::string& name, Transform& parent, glm::vec2 position,
                                glm::vec2 size) {
    // With both anchors at one point the size delta is the size itself.
    return MakeRect(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), position, size);
}

void UiScene::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Fixed steps keep timing repeatable: 30 frames are half a second.
        _engine.Step(1.f / 60.f);
    }
}

void UiScene::Press(glm::vec2 screenPoint) {
    _pointer = screenPoint;
    Input::QueuePointerDown(EventSystem::ToInputPosition(screenPoint));
    Step();
}

void UiScene::Move(glm::vec2 screenPoint) {
    _pointer = screenPoint;
    Input::QueuePointerMove(EventSystem::ToInputPosition(screenPoint));
    Step();
}

void UiScene::Release() {
    // Lifts the pointer where the last Press or Move left it.
    Input::QueuePointerUp(EventSystem::ToInputPosition(_pointer));
    Step();
}

void UiScene::Tap(glm::vec2 screenPoint) {
    Press(screenPoint);
    Release();
}

} // namespace stopgo::test
