#include "ui/screens/ScreensGame.h"

#include "app/GameInstall.h"
#include "frame/hub/Hub.h"
#include "frame/records/DailyRewardsProgressData.h"
#include "frame/remoteconfig/IRemoteConfigBackend.h"
#include "frame/remoteconfig/RemoteConfigProvider.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "integration/ads/AdsService.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/di/Scope.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ads/AdMediationSdk.h"
#include "platform/sdk/dev/DevSettings.h"

#include <cmath>
#include <stdexcept>

namespace stopgo::test {

using namespace platform;

namespace {
class FixedBackend final : public frame::IRemoteConfigBackend {
public:
    explicit FixedBackend(const std::map<std::string, std::string, std::less<>>& values) : _values(values) {}
    std::optional<std::string> GetValue(std::string_view name) const override {
        const auto it = _values.find(name);
        return it == _values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetUserProperty(std::string_view, std::string_view) override {}

private:
    const std::map<std::string, std::string, std::less<>>& _values;
};
} // namespace

ScreensGame::ScreensGame()
    : _game([this](Engine& engine) {
          Log::SetSink([this](LogLevel level, std::string_view line) {
              if (level == LogLevel::Error) {
                  _errors.emplace_back(line);
              }
          });
          // The game switches its log off once the scene starts; the tests read its errors.
          Log::SetForceEnabled(true);
          // The tests hand in their own remote values (SetRemoteValues), so the start-up's fetch fails.
          platform::DevSettings::SetOverride("remoteConfig", "status", "failure");
          // As the runner does: the screen is the 1080-pixel reference phone at its own size, so the
          // banner keeps the phone's proportions.
          Device::SetDpi(420.f * static_cast<float>(Device::ScreenWidth()) / 1080.f);
          DevSettings::SetOverride("ads", "fill", false);
          DevSettings::SetOverride("ads", "loadSeconds", 0.f);
          DevSettings::SetOverride("ads", "showSeconds", 1.f);
          _installed = std::make_unique<app::InstalledGame>(engine);
      }) {}

ScreensGame::~ScreensGame() {
    _installed.reset();
    Log::SetForceEnabled(false);
    Log::SetSink(nullptr);
}

di::Scope& ScreensGame::Scope() {
    auto* scope = SceneManager::ActiveScene().InjectionScope();
    if (!scope) {
        throw std::runtime_error("the game scene has no scope yet");
    }
    return *scope;
}

integration::AdsService& ScreensGame::Ads() {
    return dynamic_cast<integration::AdsService&>(Scope().Resolve<frame::IAdsService>());
}

void ScreensGame::SetRewardedLoaded(bool interstitialsToo) {
    DevSettings::SetOverride("ads", "fill", true);
    DevSettings::SetOverride("ads", "noFill",
                             interstitialsToo ? Json::array() : Json::array({"interstitial"}));
    // The failed loads of the start retry after 2, 4, ... s: run until the next one has filled.
    _game.RunUntil([this] { return Ads().IsRewardedLoaded(); }, 70 * 60);
}

void ScreensGame::CloseAdsEarly() {
    DevSettings::SetOverride("ads", "closeEarly", true);
}

void ScreensGame::WatchAd() {
    auto& ads = Ads();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        const auto view = AdMediationSdk::ShowingFullscreen();
        if (!view && !ads.IsRewardedPlaying() && !ads.IsInterstitialPlaying()) {
            return;
        }
        if (view && view->elapsed >= view->duration + 0.1f) {
            _game.TapPath("AdOverlay/Fullscreen/CloseButton");
        }
        _game.Step();
    }
}

frame::IUIService& ScreensGame::Ui() {
    return Scope().Resolve<frame::IUIService>();
}

gameplay::GameManager& ScreensGame::Manager() {
    auto* manager = gameplay::GameManager::Instance();
    if (!manager) {
        throw std::runtime_error("the game scene has no GameManager");
    }
    return *manager;
}

void ScreensGame::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds / HeadlessGame::kStep)));
}

types::EScreenType ScreensGame::CurrentScreen() {
    return Ui().CurrentScreenType();
}

bool ScreensGame::RunToLobby(int frames) {
    return _game.RunUntil(
        [this] {
            return _installed->IsStartupFinished() &&
                   gameplay::GameStateMachine::CurrentState() == types::GameStateType::Start &&
                   CurrentScreen() == types::EScreenType::LobbyScreen;
        },
        frames);
}

void ScreensGame::SetRemoteValues(const std::map<std::string, std::string, std::less<>>& values) {
    FixedBackend backend(values);
    auto& provider =
        dynamic_cast<frame::RemoteConfigProvider&>(Scope().Resolve<frame::IRemoteConfigProvider>());
    provider.FetchRemoteValues(backend);
}

bool ScreensGame::LoadLevel(int levelIndex) {
    frame::Data::GameValues::SetCurrentLevel(levelIndex);
    // Today's daily reward counts as taken, so the lobby opens without offering it.
    frame::Data::GameValues::DailyRewardsProgressData().LastClaimTime = platform::Clock::UtcNowSeconds();
    // The game counts as rated, so no level's complete screen is covered by the rate-us popup.
    frame::Data::GameValues::SetRateUsPerformed(true);
    Manager().LoadNextNormalLevel();
    // One frame more, so the event system has hit-tested the lobby as it is now.
    const bool inLobby = RunToLobby();
    Step();
    return inLobby;
}

int ScreensGame::Coins() const {
    return _installed->Coins();
}

bool ScreensGame::HasError(std::string_view part) const {
    for (const auto& line : _errors) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace stopgo::test
