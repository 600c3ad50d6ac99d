#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"

namespace stopgo::features {

// Hands the application's pause and focus changes to the daily-missions services, which are no
// scene objects.
class DailyMissionsLifecycleListener final : public platform::Component {
public:
    platform::CallbackList<bool>& OnPause() { return _onPause; }
    platform::CallbackList<bool>& OnFocus() { return _onFocus; }

protected:
    void OnApplicationPause(bool paused) override { _onPause.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { _onFocus.Invoke(focused); }

private:
    platform::CallbackList<bool> _onPause;
    platform::CallbackList<bool> _onFocus;
};

} // namespace stopgo::features
