#pragma once

#include "platform/di/Scope.h"
#include "support/HeadlessGame.h"
#include "types/EPopupType.h"
#include "types/EScreenType.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace stopgo::frame {
class StaticDataService;
}
namespace stopgo::ui {
class UIService;
}

namespace stopgo::test {

// The UI on the headless harness: the packaged static data, the UI's root services (overlays,
// connectivity) and a game scope with the scene's UI root, the factories and UIService, as the
// game composes them; templates registered, a fresh saved record installed. Test screens stand in
// for the lobby, in-game and feature screens (see RegisterTestScreens).
class UiTestGame {
public:
    explicit UiTestGame(glm::ivec2 screen = {540, 960});
    ~UiTestGame();

    HeadlessGame& Game() { return *_game; }
    platform::di::Scope& Root() { return *_root; }
    platform::di::Scope& GameScope() { return *_gameScope; }
    ui::UIService& Ui();

    void Step(int frames = 1) { _game->Step(frames); }
    // Whole frames of 1/60 s covering that many seconds.
    void StepSeconds(float seconds);

    // Test screens under the packaged template ids: lobby, skin shop, daily missions (tab bar and
    // currency panel), special levels (tab bar only), level complete (currency panel only), in-game
    // (neither). Other types stay without a template.
    static void RegisterTestScreens();
    // A popup template under the packaged id of type, with a canvas group and the given fades.
    static void RegisterTestPopup(types::EPopupType type, float fadeIn, float fadeOut);

    // Error lines logged since the game was made.
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::vector<std::string> _errors;
    std::unique_ptr<HeadlessGame> _game;
    std::unique_ptr<platform::di::Scope> _root;
    std::unique_ptr<platform::di::Scope> _gameScope;
};

} // namespace stopgo::test
