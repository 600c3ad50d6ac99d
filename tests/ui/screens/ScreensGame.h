#pragma once

#include "support/HeadlessGame.h"
#include "types/EScreenType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::app {
class InstalledGame;
}
namespace stopgo::frame {
class IUIService;
} // namespace stopgo::frame
namespace stopgo::integration {
class AdsService;
}
namespace stopgo::gameplay {
class GameManager;
}
namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::test {

// The whole game on the headless harness, for the screens: started up to the lobby with the log
// kept on (errors are collected) and the game's own ads service over the local ad network, which
// here fills nothing until a test asks for ads, answers loads at once and counts an ad down in 1 s.
class ScreensGame {
public:
    ScreensGame();
    ~ScreensGame();

    HeadlessGame& Game() { return _game; }
    platform::di::Scope& Scope();
    integration::AdsService& Ads();
    // Lets the network fill rewarded ads (and interstitials, when asked) and runs until one is loaded.
    void SetRewardedLoaded(bool interstitialsToo = false);
    // The viewer closes every full-screen ad halfway through from now on (no reward).
    void CloseAdsEarly();
    // Runs until the full-screen ad on screen is gone and the service has heard it (a viewer who
    // waits for the end and then closes it, unless CloseAdsEarly).
    void WatchAd();
    frame::IUIService& Ui();
    gameplay::GameManager& Manager();

    void Step(int frames = 1) { _game.Step(frames); }
    void StepSeconds(float seconds);
    // Runs until the lobby is current with its level at the start; false after `frames` frames.
    bool RunToLobby(int frames = 900);
    // The screen type UIService shows now.
    types::EScreenType CurrentScreen();

    // Activates the activated remote values (as the remote-configuration fetch does, once per run).
    void SetRemoteValues(const std::map<std::string, std::string, std::less<>>& values);
    // Loads the normal level of that 0-based index and runs back to its lobby, ready for a touch
    // (today's daily reward counts as taken, so it is not offered over the lobby).
    bool LoadLevel(int levelIndex);
    // Taps the element at path with a real touch (press, then release a frame later).
    bool Tap(std::string_view path) { return _game.TapPath(path); }

    int Coins() const;
    const std::vector<std::string>& Errors() const { return _errors; }
    bool HasError(std::string_view part) const;

private:
    std::vector<std::string> _errors;
    // Made by the harness's installer, so declared before it; dropped first in the destructor.
    std::unique_ptr<app::InstalledGame> _installed;
    HeadlessGame _game;
};

} // namespace stopgo::test
