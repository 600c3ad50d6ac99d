#pragma once

#include "platform/scene/Component.h"

namespace stopgo::frame {

class SaveLoadCoordinator;

// Performs requested saves for the game scene: at most one per frame, in the late phase after the
// frame's other work, and one at once when the application goes to the background or quits.
class SaveLoadRunner final : public platform::Component {
public:
    void Construct(SaveLoadCoordinator& saveLoadCoordinator);
    void InjectDependencies(platform::di::Scope& scope) override;

protected:
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    SaveLoadCoordinator* _saveLoadCoordinator = nullptr;
};

} // namespace stopgo::frame
