#pragma once

#include <string>

namespace stopgo::platform {

// The "network" section of the developer settings:
//     "network": {"reachable": true, "via": "wifi"}
// "via" is "wifi" (a local-area network) or "carrier" (mobile data).
struct NetworkSettings {
    bool reachable = true;
    std::string via = "wifi";

    template <class V>
    void Fields(V& v) {
        v("reachable", reachable);
        v("via", via);
    }
};

} // namespace stopgo::platform
