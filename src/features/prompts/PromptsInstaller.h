#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The lobby's prompt series in the game-scene scope, as the frame's IPromptFlowService. Needs the UI
// layer's IOfferPopups registered in the same scope.
class PromptsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
