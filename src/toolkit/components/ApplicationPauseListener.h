#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"

namespace stopgo::toolkit {

// Hands the application's pause and resume to services, which are no scene objects: OnPause
// carries true when the game goes to the background and false when it comes back.
class ApplicationPauseListener final : public platform::Component {
public:
    platform::CallbackList<bool>& OnPause() { return _onPause; }

protected:
    void OnApplicationPause(bool paused) override { _onPause.Invoke(paused); }

private:
    platform::CallbackList<bool> _onPause;
};

} // namespace stopgo::toolkit
