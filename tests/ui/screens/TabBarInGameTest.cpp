#include "frame/services/IUIService.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiPath.h"
#include "ui/composition/UITemplates.h"
#include "ui/screens/ScreensGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using stopgo::test::ScreensGame;
using types::EScreenType;

// The tab bar of the real game: a tab whose screen cannot be made keeps the player on the lobby
// with the bar to tap on.
TEST(TabBarInGame, ATabWhoseScreenCannotBeMadeLeavesTheLobbyAndItsBarInPlace) {
    ScreensGame game;
    ASSERT_TRUE(game.RunToLobby());
    // Every tab's screen is built by now: the skin shop's template is made to build nothing.
    platform::Templates::Register(ui::UITemplates::ScreenId(EScreenType::SkinShopScreen),
                                  [](platform::GameObject&) {});
    ASSERT_TRUE(game.Tap("TabBar/SkinShopTab"));
    game.Step(5);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
    EXPECT_NE(platform::UiPath::Find("LobbyScreen"), nullptr);
    EXPECT_TRUE(game.HasError("SkinShopScreen"));
    // The bar is still there and still works: to a screen that exists, and home again.
    ASSERT_TRUE(game.Tap("TabBar/SpecialLevelsTab"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::SpecialLevelsScreen);
    ASSERT_TRUE(game.Tap("TabBar/LobbyTab"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::InGameScreen);
}
