#include "frame/services/IUIService.h"
#include "gameplay/flow/GameStateMachine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiPath.h"
#include "ui/screens/ScreensGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using stopgo::test::ScreensGame;
using types::EScreenType;

// The tab bar of the real game, over the screens that exist so far: a tab whose screen is not made
// yet keeps the player on the lobby with the bar to tap on.
TEST(TabBarInGame, ATabWhoseScreenDoesNotExistYetLeavesTheLobbyAndItsBarInPlace) {
    ScreensGame game;
    ASSERT_TRUE(game.RunToLobby());
    for (const char* tab : {"TabBar/SkinShopTab", "TabBar/SpecialLevelsTab"}) {
        ASSERT_TRUE(game.Tap(tab)) << tab;
        game.Step(5);
        EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen) << tab;
        EXPECT_NE(platform::UiPath::Find("LobbyScreen"), nullptr) << tab;
        EXPECT_TRUE(game.Tap("TabBar/LobbyTab")) << "the bar is still there after " << tab;
    }
    EXPECT_TRUE(game.HasError("SkinShopScreen"));
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::InGameScreen);
}
