#pragma once

#include "frame/staticdata/PlatformIds.h"

#include <string>

namespace stopgo::frame {

// One achievement: the game's id, its id on the games platform and its steps.
struct AchievementConfig {
    std::string Id;
    std::string Name; // authoring aid; not read
    frame::PlatformIds PlatformIds;
    bool IsIncremental = false;
    int TargetSteps = 0;

    // The id every submission to the platform uses (never Id).
    const std::string& CurrentPlatformId() const { return PlatformIds.AndroidId; }

    bool operator==(const AchievementConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("Name", Name);
        v("PlatformIds", PlatformIds);
        v("IsIncremental", IsIncremental);
        v("TargetSteps", TargetSteps);
    }
};

} // namespace stopgo::frame
