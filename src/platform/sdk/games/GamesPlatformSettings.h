#pragma once

#include "platform/sdk/games/GamesPlatformSwitches.h"

#include <map>
#include <string>

namespace stopgo::platform {

// The "games" section of the developer settings, read when an operation is called:
//     "games": {"signedIn": true, "userId": "local-player", "displayName": "Player",
//               "latencyFrames": 1, "conflict": false, "fail": {...}, "neverAnswer": {...},
//               "achievementSteps": {"ach_runner": 10}}
struct GamesPlatformSettings {
    bool signedIn = true;            // the device has an account a silent sign-in may use
    bool cancelManualSignIn = false; // the player closes the manual sign-in window
    std::string userId = "local-player";
    std::string displayName = "Player";
    int latencyFrames = 1; // every answer comes this many frames after the call (at least 1)
    bool conflict = false; // every open finds another device's copy
    GamesPlatformSwitches fail;
    GamesPlatformSwitches neverAnswer;
    // Steps that unlock an incremental achievement; achievements not named have no step goal.
    std::map<std::string, int> achievementSteps;

    template <class V>
    void Fields(V& v) {
        v("signedIn", signedIn);
        v("cancelManualSignIn", cancelManualSignIn);
        v("userId", userId);
        v("displayName", displayName);
        v("latencyFrames", latencyFrames);
        v("conflict", conflict);
        v("fail", fail);
        v("neverAnswer", neverAnswer);
        v("achievementSteps", achievementSteps);
    }
};

} // namespace stopgo::platform
