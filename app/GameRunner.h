#pragma once

#include "app/RunnerOptions.h"

namespace stopgo::app {

// The stopgo process: picks the backend (a window when there is a display, else headless), opens the
// data folder, installs the game and runs frames until the frame limit, a quit or a signal. Prints
// its status lines straight to standard output; `exit: frames=<N>` is always the last one.
class GameRunner {
public:
    // Returns the process exit code: 0; 1 when a wanted screenshot could not be written or a scripted
    // action failed; 2 for an unknown scene or a script that cannot be read.
    static int Run(const RunnerOptions& options);
};

} // namespace stopgo::app
