#pragma once

namespace stopgo::features {

// What became of a reroll, a completion by ad or a replacement of a claimed set.
enum class DailyMissionsRerollResult : int {
    Success = 0,       // applied (free, or after an ad watched to the end)
    AdStarted = 1,     // the ad is on; the final result follows when it ends
    AdUnavailable = 2, // the ad did not start
    AdCanceled = 3,    // the ad ended without its reward
    Expired = 4,       // the reward was earned but the day's set changed meanwhile
    NoReplacement = 5, // not possible now, or the change failed after the ad
    Busy = 6,          // another action's ad is pending, an ad is playing, or disposed
};

} // namespace stopgo::features
