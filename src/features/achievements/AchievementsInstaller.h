#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The achievements' part of the game: AchievementsService in the game-scene scope, resolvable as
// itself, as the frame's IAchievementsService, as the level flow's ILevelAchievements and as the skin
// service's IAchievementsRecorder.
class AchievementsInstaller {
public:
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
};

} // namespace stopgo::features
