#pragma once

#include <string>

namespace stopgo::platform {

// The "analytics" section of the developer settings:
//     "analytics": {"latencyFrames": 1, "dependencies": "available", "collection": true}
struct AnalyticsSdkSettings {
    int latencyFrames = 1; // the dependency check and the settings steps answer this many frames later
    // "available", or anything else for a device without the SDK's services (the check still answers)
    std::string dependencies = "available";
    bool collection = true; // false drops every event and user property, as with collection switched off

    template <class V> void Fields(V& v) {
        v("latencyFrames", latencyFrames);
        v("dependencies", dependencies);
        v("collection", collection);
    }
};

// The "remoteConfig" section: how the fetch answers. The values themselves come from
// remote_config.json in the data folder, with the "remoteValues" section laid over it.
//     "remoteConfig": {"fetchDelayFrames": 10, "fail": false, "status": "success", "neverAnswer": false}
struct RemoteConfigSdkSettings {
    int fetchDelayFrames = 10;      // the fetch answers this many frames after the call
    bool fail = false;              // the fetch task ends faulted (no server reached)
    std::string status = "success"; // the last fetch status otherwise: "success", "failure", "pending"
    bool neverAnswer = false;       // the fetch never answers

    template <class V> void Fields(V& v) {
        v("fetchDelayFrames", fetchDelayFrames);
        v("fail", fail);
        v("status", status);
        v("neverAnswer", neverAnswer);
    }
};

} // namespace stopgo::platform
