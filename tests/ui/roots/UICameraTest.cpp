/*
 * Adding a UICamera component publishes its camera through a static accessor and hands it to the
 * canvases hooked up to that moment.
 */
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/roots/HookCameraToUI.h"
#include "ui/roots/UICamera.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::platform;

TEST(UICamera, TheUICameraIsPublishedAndHandedToTheCanvasesAlreadyListening) {
    Engine engine;
    auto& listening = GameObject::Create("Listening");
    auto& hooked = listening.AddComponent<Canvas>();
    // The hook has to be in place before the UICamera is added: the hand-over happens at that
    // moment, and a hook added later is not served afterwards.
    listening.AddComponent<ui::HookCameraToUI>(hooked);
    EXPECT_EQ(ui::UICamera::Camera(), nullptr);

    auto& cameraObject = GameObject::Create("UICamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<ui::UICamera>(camera);
    EXPECT_EQ(ui::UICamera::Camera(), &camera);
    EXPECT_EQ(hooked.WorldCamera(), &camera);

    auto& late = GameObject::Create("Late");
    auto& lateCanvas = late.AddComponent<Canvas>();
    late.AddComponent<ui::HookCameraToUI>(lateCanvas);
    EXPECT_EQ(lateCanvas.WorldCamera(), nullptr) << "a canvas made after the announcement keeps its own camera";
}
