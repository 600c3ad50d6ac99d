// Any bytes handed to the WAV reader must give a clip or nothing, never a crash.
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stopgo::platform::Log::SetEnabled(false);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto clip = stopgo::platform::WavReader::Decode(bytes, "fuzz", "fuzz")) {
        (void)clip->Duration();
    }
    return 0;
}
