/*
 * Checks how UI elements are looked up by a path of names, tapped by that path, and located for
 * raw input. The fixture builds a lobby and a hidden popup that both hold a PlayButton, so a path
 * has to name the right screen. Clicks are counted per screen, which shows whether a tap reached
 * its target.
 */
#include "UiScene.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;
using stopgo::test::UiScene;

namespace {

class UiPathTest : public testing::Test {
protected:
    UiScene scene{{540, 960}};
    Canvas& canvas = scene.MakeCanvas("UIRoot");
    Transform& screens =
        UiScene::MakeRect("Screens", canvas.GetTransform(), {0.f, 0.f}, {1.f, 1.f}, {}, {}).GetTransform();
    Transform& lobby =
        UiScene::MakeRect("LobbyScreen", screens, {0.f, 0.f}, {1.f, 1.f}, {}, {}).GetTransform();
    Transform& settings =
        UiScene::MakeRect("SettingsPopup", screens, {0.f, 0.f}, {1.f, 1.f}, {}, {}).GetTransform();
    int lobbyClicks = 0;
    int popupClicks = 0;
    // Keeps the click subscriptions for the length of a test. Members are destroyed in reverse
    // order, so these go before the scene.
    std::vector<Subscription> subscriptions;

    // The counter is captured by reference and must outlive the button's subscription; the fixture
    // passes its own members.
    Button& MakeButton(Transform& parent, const std::string& name, glm::vec2 position, int& counter) {
        auto& rt = UiScene::MakeBox(name, parent, position, {300.f, 120.f});
        rt.GetGameObject().AddComponent<Image>();
        auto& button = rt.GetGameObject().AddComponent<Button>();
        subscriptions.push_back(button.OnClick().Add([&counter] { ++counter; }));
        return button;
    }
    void SetUp() override {
        auto& bottom = UiScene::MakeRect("Bottom", lobby, {0.f, 0.f}, {1.f, 0.f}, {0.f, 200.f}, {0.f, 300.f})
                           .GetTransform();
        MakeButton(bottom, "PlayButton", {0.f, 0.f}, lobbyClicks);
        MakeButton(settings, "PlayButton", {0.f, 300.f}, popupClicks);
        settings.GetGameObject().SetActive(false);
        scene.Step();
    }
};

} // namespace

TEST_F(UiPathTest, FindsActiveElementsByNamesAlongThePath) {
    // A path may skip levels: Bottom lies between these two names, and the full path below leads
    // to the same object.
    GameObject* play = UiPath::Find("LobbyScreen/PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetTransform().Parent()->GetGameObject().Name(), "Bottom");
    EXPECT_EQ(UiPath::Find("UIRoot/Screens/LobbyScreen/Bottom/PlayButton"), play);
    // Empty segments from leading, doubled or trailing slashes are ignored.
    EXPECT_EQ(UiPath::Find("/LobbyScreen//PlayButton/"), play);
    EXPECT_EQ(UiPath::Find("SettingsPopup/PlayButton"), nullptr) << "inactive elements are not found";
    EXPECT_EQ(UiPath::Find("PlayButton/LobbyScreen"), nullptr);
    EXPECT_EQ(UiPath::Find(""), nullptr);

    settings.GetGameObject().SetActive(true);
    GameObject* popupPlay = UiPath::Find("SettingsPopup/PlayButton");
    ASSERT_NE(popupPlay, nullptr);
    EXPECT_NE(popupPlay, play);
}

TEST_F(UiPathTest, TapsClickTheElementAndRefuseWhatCannotBeTapped) {
    EXPECT_TRUE(UiPath::Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(lobbyClicks, 1);

    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    EXPECT_FALSE(UiPath::Tap("LobbyScreen/Missing"));
    lobby.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_FALSE(UiPath::Tap("LobbyScreen/PlayButton")) << "touches pass through that group";
    // One error for the missing name and one for the blocked button, since each refused tap logs
    // once.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(lobbyClicks, 1);
    // The sink refers to the local errors vector, so it must be removed before the test returns.
    Log::SetSink({});
}

TEST_F(UiPathTest, TheInputPositionOfAnElementTakesARealTouch) {
    const auto position = UiPath::InputPosition("LobbyScreen/PlayButton");
    ASSERT_TRUE(position);
    // The bottom bar's centre is 200 units up, halved by the canvas scale; input counts from the top.
    EXPECT_NEAR(position->x, 270.f, 0.01f);
    // Bottom is anchored to the lower edge with its pivot in the middle, and the button sits at
    // its centre, which gives 860 from the top.
    EXPECT_NEAR(position->y, 960.f - 100.f, 0.01f);
    Input::QueuePointerDown(*position);
    scene.Step();
    // Press and release are queued in separate frames, and the click is counted after the second.
    Input::QueuePointerUp(*position);
    scene.Step();
    EXPECT_EQ(lobbyClicks, 1);
}
