#pragma once

namespace stopgo::frame {

// Loads the game scene in place of the current one.
class SceneLoadService {
public:
    static constexpr const char* kGameSceneName = "Game";

    // Queues the load of "Game"; the engine applies it between frames. Nobody waits on it.
    void LoadGameSceneAsync();
};

} // namespace stopgo::frame
