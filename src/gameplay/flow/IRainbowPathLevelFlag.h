#pragma once

namespace stopgo::gameplay {

// The rainbow path manager's "show the event after this level" flag, which the finish and fail
// states set; the manager (a scene component of the rainbow path feature) implements it and is
// found through Singleton<IRainbowPathLevelFlag>.
class IRainbowPathLevelFlag {
public:
    virtual ~IRainbowPathLevelFlag() = default;
    virtual void SetShouldShowRainbowPath(bool show) = 0;
};

} // namespace stopgo::gameplay
