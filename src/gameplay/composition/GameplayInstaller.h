#pragma once

namespace stopgo::platform {
class Scene;
namespace di {
class Scope;
}
} // namespace stopgo::platform

namespace stopgo::gameplay {

// The gameplay layer's one entry into the game's composition. The frame cannot name gameplay, so the
// composition's owner hands these two to the frame's layer hooks.
class GameplayInstaller {
public:
    // The gameplay services of the game-scene scope, in this order: the player factory and provider,
    // the level play timer and the level countdown (they follow the challenge-level services and
    // precede the debug options service in the scope's order).
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);

    // The game scene's level flow objects, built inside the scene's injection batch: the level
    // templates and the player template are registered, then the level's scene objects (road, ground,
    // level objects root, level picker, parser), the LevelManager with the attraction spawner (it
    // hears each level load before the GameManager does), the GameStateMachine and the GameManager.
    static void BuildGameSceneObjects(platform::Scene& scene);
};

} // namespace stopgo::gameplay
