#pragma once

#include "platform/scene/Component.h"

namespace stopgo::toolkit {

// Base of the toolkit's movers and scalers: scene components that step toward a target once per
// frame through UpdateManager, registered only while a move runs and while they are enabled.
class Tweener : public platform::Component {
public:
    // True from a move's start until it arrives or is stopped.
    bool IsRunning() const { return _isRunning; }
    // Ends the move without announcing an arrival.
    virtual void Stop() = 0;

protected:
    Tweener() = default;
    void SetRunning(bool running) { _isRunning = running; }

private:
    bool _isRunning = false;
};

} // namespace stopgo::toolkit
