#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"

namespace stopgo::frame {

class SaveLoadCoordinator;

// Performs requested saves for the game scene: at most one per frame, at the end of the frame's
// late work, after the tweens and the UI events (so a save asked for by a tap or a tween's end is
// written in that frame), and one at once when the application goes to the background or quits.
class SaveLoadRunner final : public platform::Component {
public:
    void Construct(SaveLoadCoordinator& saveLoadCoordinator);
    void InjectDependencies(platform::di::Scope& scope) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SaveWhenRequested();

    SaveLoadCoordinator* _saveLoadCoordinator = nullptr;
    platform::Subscription _afterUi; // the frame's last game work, while enabled
};

} // namespace stopgo::frame
