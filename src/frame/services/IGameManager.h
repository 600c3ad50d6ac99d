#pragma once

namespace stopgo::frame {

// The game scene's level flow, as the scene's start reaches it (a scene component found through
// Singleton lookup).
class IGameManager {
public:
    virtual ~IGameManager() = default;
    virtual void Init() = 0;
    virtual void LoadNextNormalLevel() = 0;
};

} // namespace stopgo::frame
