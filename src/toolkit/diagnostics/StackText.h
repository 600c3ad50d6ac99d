#pragma once

#include <string>

namespace stopgo::toolkit {

// The current call stack as text, one frame per line, for error lines that report a caught exception
// (the stack of the catch site: C++ keeps no trace of the throw). Addresses only unless the binary
// exports its symbols. Allocates; for failure paths only.
std::string CurrentStackText(int skipFrames = 1);

} // namespace stopgo::toolkit
