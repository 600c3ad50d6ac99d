#pragma once

namespace stopgo::platform {

// Which copy an open keeps when another device's copy of the saved game disagrees with the cloud's.
enum class ConflictResolutionStrategy {
    UseLastKnownGood, // the copy the cloud held
    UseUnmerged,      // the other device's copy
};

} // namespace stopgo::platform
