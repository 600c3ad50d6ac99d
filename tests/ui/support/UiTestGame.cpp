/*
 * Brings up the game's UI on a headless engine for tests and takes it down again. The constructor
 * installs a log sink, the engine, saved data and templates, then builds a root scope and a game
 * scope beneath it. Tests reach the UI service through the game scope and move time on in whole
 * frames. Destruction undoes this from the scene inwards, with the sink removed last.
 */
#include "ui/support/UiTestGame.h"

#include "frame/connectivity/TimeService.h"
#include "frame/records/PlayerData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/StaticDataService.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/BasePopup.h"
#include "ui/composition/UIComposition.h"
#include "ui/composition/UITemplates.h"
#include "ui/service/UIService.h"
#include "ui/support/TestScreen.h"
#include "ui/widgets/UiKit.h"

#include <cmath>

namespace stopgo::test {

using namespace platform;
using types::EScreenType;

UiTestGame::UiTestGame(glm::ivec2 screen) {
    // Installed before anything else, so errors logged while the engine and scopes are built are
    // kept too; lower levels are dropped.
    Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            _errors.emplace_back(line);
        }
    });
    _game = std::make_unique<HeadlessGame>(HeadlessGame::Installer{}, screen);
    frame::Data::GameValues::SetData(frame::Data::Progress::PlayerData{});
    ui::UITemplates::RegisterAll();
    RegisterTestScreens();

    _root = std::make_unique<di::Scope>("root");
    // Exposed under its interface as well, which is how Load is reached below.
    _root
        ->Register<frame::StaticDataService>(
            [](di::Scope&) { return std::make_unique<frame::StaticDataService>(); })
        .As<frame::IStaticDataService>();
    _root->Register<frame::TimeService>([](di::Scope&) { return std::make_unique<frame::TimeService>(); });
    ui::UIComposition::RegisterLoadingOverlay(*_root);
    ui::UIComposition::RegisterConnectivity(*_root);
    ui::UIComposition::RegisterSaveConflictOverlay(*_root);
    _root->Resolve<frame::IStaticDataService>().Load();

    _gameScope = _root->CreateChild("game");
    ui::UIComposition::ConfigureGameScope(*_gameScope);
}

UiTestGame::~UiTestGame() {
    // The scene's objects first: they hold the services, never the other way round.
    SceneManager::Clear();
    // The child scope goes before the root it was created from, and both go before the engine.
    _gameScope.reset();
    _root.reset();
    _game.reset();
    DevSettings::ClearOverrides();
    // The sink captures this, so it must not outlive the object; until here, errors during
    // teardown are still collected.
    Log::SetSink(nullptr);
}

ui::UIService& UiTestGame::Ui() {
    return _gameScope->Resolve<ui::UIService>();
}

void UiTestGame::StepSeconds(float seconds) {
    // Rounds rather than truncates: 0.5 s at 1/60 s a frame is 30 frames, even if the float
    // division lands just under 30.
    Step(static_cast<int>(std::lround(seconds / HeadlessGame::kStep)));
}

void UiTestGame::RegisterTestScreens() {
    struct Row {
        EScreenType type;
        bool tabBar;
        bool currency;
    };
    for (const Row& row :
         {Row{EScreenType::LobbyScreen, true, true}, Row{EScreenType::SkinShopScreen, true, true},
          Row{EScreenType::DailyMissionsScreen, true, true},
          Row{EScreenType::SpecialLevelsScreen, true, false},
          Row{EScreenType::LevelCompleteScreen, false, true}, Row{EScreenType::InGameScreen, false, false}}) {
        // The row is copied into the builder, because the list it comes from is gone once the loop
        // ends.
        Templates::Register(ui::UITemplates::ScreenId(row.type), [row](GameObject& root) {
            RectTransform::Of(root).Stretch();
            auto& button = ui::UiKit::Box(root.GetTransform(), "Button", {0.f, 0.f}, {400.f, 200.f});
            ui::UiKit::Panel(button, glm::vec4(1.f));
            root.AddComponent<TestScreen>(row.tabBar, row.currency);
            root.SetActive(false);
        });
    }
}

void UiTestGame::RegisterTestPopup(types::EPopupType type, float fadeIn, float fadeOut) {
    // The fades are captured by value, so the builder can run after this call has returned.
    Templates::Register(ui::UITemplates::PopupId(type), [fadeIn, fadeOut](GameObject& root) {
        RectTransform::Of(root).Stretch();
        auto& group = root.AddComponent<CanvasGroup>();
        auto& popup = root.AddComponent<ui::BasePopup>();
        popup.SetCanvasGroup(group);
        popup.SetFadeDurations(fadeIn, fadeOut);
        root.SetActive(false);
    });
}

} // namespace stopgo::test
