#pragma once

namespace stopgo::platform {

// One switch per consent-form operation, for the "fail" and "neverAnswer" settings:
//     "fail": {"load": true}  -> every form load answers with an error
//     "neverAnswer": {"update": true}  -> consent-information updates are never answered
struct ConsentFormSwitches {
    bool update = false;
    bool load = false;
    bool show = false;

    template <class V> void Fields(V& v) {
        v("update", update);
        v("load", load);
        v("show", show);
    }
};

} // namespace stopgo::platform
