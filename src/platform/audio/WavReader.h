#pragma once

#include "platform/audio/AudioClip.h"

#include <optional>
#include <string_view>

namespace stopgo::platform {

// Decodes RIFF/WAVE bytes into a clip. Accepts uncompressed 16-bit integer and 32-bit float
// samples (plain or WAVE_FORMAT_EXTENSIBLE), mono or stereo, at 44.1 kHz; chunks it does not need
// (LIST, fact, cue, ...) are skipped. Anything else, and any chunk that claims more bytes than the
// file holds, gives nullopt and one error line naming `context` (the asset path). Reads only
// inside `bytes`, so any input is safe to hand it.
class WavReader {
public:
    static std::optional<AudioClip> Decode(std::string_view bytes, std::string_view clipName,
                                           std::string_view context);
};

} // namespace stopgo::platform
