#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The special levels' part of the game: BonusLevelsService and ChallengeLevelsService in the
// game-scene scope, each also under the frame's start-up interface and the level flow's unlock one.
class SpecialLevelsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
