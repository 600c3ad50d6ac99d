#pragma once

#include <string>
#include <vector>

namespace stopgo::platform {

// The "ads" section of the developer settings, re-read while the game runs:
//     "ads": {"fill": true, "loadSeconds": 1, "failLoads": 0, "showSeconds": 5, "closeEarly": false}
// Without it every load fills after a second and a full-screen ad counts down five seconds.
struct AdsSettings {
    bool fill = true;                // false: every load fails with errorCode
    std::vector<std::string> noFill; // formats that never fill: "interstitial", "rewarded", "banner", "mrec"
    float loadSeconds = 1.f;         // a load answers this long after it was asked for (0: the next frame)
    int failLoads = 0;               // the next n loads fail with errorCode, then fill resumes (counted anew
                                     // whenever the file changes)
    int errorCode = 204;             // the code of a failed load ("no fill")
    float showSeconds = 5.f;         // a full-screen ad's countdown; a rewarded ad pays when it ends
    bool closeEarly = false;         // the viewer closes every full-screen ad halfway through its countdown
    bool autoClose = false;          // the viewer closes a full-screen ad a second after its countdown ends
    bool displayFails = false;       // showing a ready full-screen ad fails with "display failed"
    bool loseHidden = false;         // the closed callback of a full-screen ad never arrives
    bool bidFails = false;           // header-bidding requests answer with an error instead of a bid
    std::string network = "LocalAdNetwork"; // the serving network the callbacks name

    template <class V> void Fields(V& v) {
        v("fill", fill);
        v("noFill", noFill);
        v("loadSeconds", loadSeconds);
        v("failLoads", failLoads);
        v("errorCode", errorCode);
        v("showSeconds", showSeconds);
        v("closeEarly", closeEarly);
        v("autoClose", autoClose);
        v("displayFails", displayFails);
        v("loseHidden", loseHidden);
        v("bidFails", bidFails);
        v("network", network);
    }
};

} // namespace stopgo::platform
