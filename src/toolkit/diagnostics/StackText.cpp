/*
 * Captures up to 32 frames of the calling thread and joins their symbol lines with newlines.
 */
#include "toolkit/diagnostics/StackText.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace stopgo::toolkit {

std::string CurrentStackText(int skipFrames) {
    constexpr int kMaxFrames = 32;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // backtrace_symbols returns one malloc'ed block, so a single free releases it; if it returns
    // null, the loop is skipped and the text stays empty.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    for (int i = skipFrames + 1; symbols && i < count; ++i) { // +1: this function itself
        if (!text.empty()) {
            text += '\n';
        }
        text += symbols.get()[i];
    }
    return text;
}

} // namespace stopgo::toolkit
