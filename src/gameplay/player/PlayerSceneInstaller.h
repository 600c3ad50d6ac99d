#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::gameplay {

// The run's part of the game scene: the touch input with the orientation watch, the sound entry,
// the poolers and the road camera. Build it inside the scene's injection batch, before the level
// flow creates the character (the player factory hands the character to the road camera).
class PlayerSceneInstaller {
public:
    // Creates the objects; the road camera's service is registered in gameScope as a single instance.
    static void BuildGameSceneObjects(platform::di::Scope& gameScope);
};

} // namespace stopgo::gameplay
