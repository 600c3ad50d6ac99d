/*
 * Checks that the packaged UI data and the registered templates agree, and that the UI fits each
 * tested window. The first part compares template ids by name. The second builds the game at
 * several window sizes, opens the lobby and the overlays together, and measures corners and canvas
 * sizes. Both rest on the canvas rule tested between them, which picks width or height as the side
 * to match.
 */
#include "ui/composition/UITemplates.h"
#include "frame/records/PlayerData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPath.h"
#include "ui/overlays/LoadingOverlayService.h"
#include "ui/overlays/SaveConflictOverlayService.h"
#include "ui/overlays/WaitingScreenService.h"
#include "ui/roots/UiCanvas.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace stopgo;
using stopgo::test::UiTestGame;
using types::EScreenType;

TEST(UITemplates, EveryTemplateThePackagedUIDataNamesIsTheOneRegisteredOrFollowsTheScreenAndPopupIds) {
    UiTestGame ui;
    const frame::UIStaticData& data = ui.Root().Resolve<frame::IStaticDataService>().UIStaticData();
    // These ids are free text in the data, so the test asks the registry for each one. A misspelt
    // id fails here and not when the overlay is first opened.
    for (const std::string* id :
         {&data.LoadingOverlayPrefab, &data.SaveConflictOverlayPrefab, &data.WaitingScreenPrefab,
          &data.TabBarPrefab, &data.CurrencyPanelPrefab, &data.CoinsFlightSettings.CoinPrefab}) {
        EXPECT_TRUE(platform::Templates::Has(*id)) << *id;
    }
    for (const auto& row : data.ScreensSettings.ScreensPrefabs) {
        // Screens and popups have no free choice of id: it must equal what is built from the type,
        // so a row with the id of another screen fails.
        EXPECT_EQ(row.ScreenPrefab, ui::UITemplates::ScreenId(row.ScreenType));
    }
    for (const auto& row : data.PopupsSettings.PopupsPrefabs) {
        EXPECT_EQ(row.PopupPrefab, ui::UITemplates::PopupId(row.PopupType));
    }
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(ui.Errors().empty()) << ui.Errors().front();
}

TEST(UiCanvas, TheReferenceAlwaysFitsWhole) {
    EXPECT_EQ(ui::UiCanvas::MatchFor(1080, 1920), 0.f);
    // 1080 / 2400 is 0.45 and 1536 / 2048 is 0.75. Matching the width in a narrow window leaves
    // spare height; matching the height in a wide one leaves spare width. The other way round part
    // of the reference would be cut off.
    EXPECT_EQ(ui::UiCanvas::MatchFor(1080, 2400), 0.f) << "tall phones keep the width";
    EXPECT_EQ(ui::UiCanvas::MatchFor(1536, 2048), 1.f) << "tablets keep the height";
    // A window without a size has no ratio, and the answer must still be a usable number.
    EXPECT_EQ(ui::UiCanvas::MatchFor(0, 0), 0.f);
}

// The parameter is the window size in pixels, passed to the game before any screen is built.
class UILayoutOnWindow : public testing::TestWithParam<glm::ivec2> {};

// Everything the player must see or press lies inside the window, on phones and tablets alike.
TEST_P(UILayoutOnWindow, KeyElementsStayInsideTheWindow) {
    const glm::ivec2 window = GetParam();
    UiTestGame ui(window);
    ui.Ui().ShowScreen(EScreenType::LobbyScreen);
    ui.Root().Resolve<ui::LoadingOverlayService>().ShowOverlay();
    ui.Root().Resolve<ui::WaitingScreenService>().ShowScreen();
    // Two default records are enough, since just the overlay's position is measured and the choice
    // is never made.
    const frame::Data::Progress::PlayerData cloud;
    const frame::Data::Progress::PlayerData local;
    ui.Root().Resolve<ui::SaveConflictOverlayService>().ShowOverlay(cloud, local,
                                                                    [](frame::SaveConflictChoice) {});
    // One frame lets the layout run with everything open before the corners are read.
    ui.Step();

    for (const char* path :
         {"TabBar/Tabs", "TabBar/LobbyTab", "TabBar/DailyMissionsTab", "CurrencyPanel/Coins",
          "LoadingOverlay/Logo", "LoadingOverlay/Progress/Track", "SaveConflictOverlay/Window",
          "SaveConflictOverlay/UseButton", "WaitingScreen/Card"}) {
        auto* object = platform::UiPath::Find(path);
        // Asserted, because the next line dereferences the object; the path tells which element is
        // missing.
        ASSERT_NE(object, nullptr) << path;
        const auto corners = platform::RectTransform::Of(*object).WorldCorners();
        for (const auto& corner : corners) {
            // Half a pixel of slack on each side allows for float rounding at an edge that touches
            // the window.
            EXPECT_GE(corner.x, -0.5f) << path;
            EXPECT_GE(corner.y, -0.5f) << path;
            EXPECT_LE(corner.x, static_cast<float>(window.x) + 0.5f) << path;
            EXPECT_LE(corner.y, static_cast<float>(window.y) + 0.5f) << path;
        }
    }
    for (auto* canvas : platform::Canvas::DrawOrder()) {
        // The size in canvas units, not pixels: the canvas may be larger than the reference on one
        // side but smaller on neither.
        const glm::vec2 units = platform::RectTransform::Of(canvas->GetGameObject()).Size();
        EXPECT_GE(units.x, ui::UiCanvas::kReferenceWidth - 0.5f);
        EXPECT_GE(units.y, ui::UiCanvas::kReferenceHeight - 0.5f);
        EXPECT_TRUE(std::abs(units.x - ui::UiCanvas::kReferenceWidth) < 0.5f ||
                    std::abs(units.y - ui::UiCanvas::kReferenceHeight) < 0.5f)
            << "one side matches the reference exactly: " << units.x << " x " << units.y;
        // Equal ratios mean the same scale on both axes, so nothing is stretched.
        EXPECT_NEAR(units.x / units.y, static_cast<float>(window.x) / static_cast<float>(window.y), 0.01f);
    }
}

// Width over height runs from 0.45 (720 x 1600) over 0.5625 and 0.625 to 0.75 (1536 x 2048), so
// both matching modes occur.
INSTANTIATE_TEST_SUITE_P(PortraitWindows, UILayoutOnWindow,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 1920}, glm::ivec2{720, 1600},
                                         glm::ivec2{1536, 2048}, glm::ivec2{600, 960}));
