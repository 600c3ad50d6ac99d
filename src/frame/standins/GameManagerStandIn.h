#pragma once

#include "frame/services/IGameManager.h"
#include "platform/scene/Component.h"

namespace stopgo::frame {

// The game scene's level flow before the gameplay layer exists: loads no level.
class GameManagerStandIn final : public platform::Component, public IGameManager {
public:
    void Init() override { ++_initCount; }
    void LoadNextNormalLevel() override { ++_loadCount; }
    int InitCount() const { return _initCount; }
    int LoadCount() const { return _loadCount; }

private:
    int _initCount = 0;
    int _loadCount = 0;
};

} // namespace stopgo::frame
