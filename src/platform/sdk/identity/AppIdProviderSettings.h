#pragma once

#include <string>

namespace stopgo::platform {

// The "identity" section of the developer settings:
//     "identity": {"latencyFrames": 1, "fail": false, "errorMessage": "", "emptyId": false,
//                  "neverAnswer": false}
struct AppIdProviderSettings {
    int latencyFrames = 1;
    bool fail = false;        // the provider calls its error callback
    std::string errorMessage; // with this message; empty sends none (a missing message)
    bool emptyId = false;     // the provider reports success with an empty id
    bool neverAnswer = false;

    template <class V> void Fields(V& v) {
        v("latencyFrames", latencyFrames);
        v("fail", fail);
        v("errorMessage", errorMessage);
        v("emptyId", emptyId);
        v("neverAnswer", neverAnswer);
    }
};

} // namespace stopgo::platform
