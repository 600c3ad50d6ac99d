// Any text found under the saved record's key must give a record or nothing, never a crash; what
// was read writes and reads back to the same text.
#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stopgo::platform::Log::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto record = stopgo::frame::PlayerDataText::Read(text, "fuzz")) {
        const std::string once = stopgo::frame::PlayerDataText::Write(*record);
        const auto again = stopgo::frame::PlayerDataText::Read(once, "fuzz");
        if (!again || stopgo::frame::PlayerDataText::Write(*again) != once) {
            __builtin_trap();
        }
    }
    return 0;
}
