#pragma once

namespace stopgo::platform {

// One switch per games-platform operation, for the "fail" and "neverAnswer" settings:
//     "fail": {"open": true}  -> every open answers InternalError
//     "neverAnswer": {"commit": true}  -> commits are never answered (and never happen)
struct GamesPlatformSwitches {
    bool signIn = false;
    bool open = false;
    bool read = false;
    bool commit = false;
    bool remove = false; // "delete"
    bool unlock = false;
    bool steps = false; // set steps at least and increment
    bool reveal = false;

    template <class V>
    void Fields(V& v) {
        v("signIn", signIn);
        v("open", open);
        v("read", read);
        v("commit", commit);
        v("delete", remove);
        v("unlock", unlock);
        v("steps", steps);
        v("reveal", reveal);
    }
};

} // namespace stopgo::platform
