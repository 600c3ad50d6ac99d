#pragma once

namespace stopgo::frame {

// The rainbow path event's manager, as the scene's start reaches it (a scene component found through
// Singleton lookup). From Init on it shows the lobby or the event's screen on Hub.ShowRainbowPathRoot.
class IRainbowPathManager {
public:
    virtual ~IRainbowPathManager() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame
