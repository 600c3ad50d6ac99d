#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The rate-us triggers in the game-scene scope, as themselves and as the frame's IRateUsService. Needs
// the UI layer's IRateUsPopup registered in the same scope.
class RateUsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
