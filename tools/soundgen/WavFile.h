#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace stopgo::tools {

// Writes 16-bit mono 44.1 kHz PCM as a canonical 44-byte-header RIFF/WAVE file.
class WavFile {
public:
    static bool WriteMono16(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);
};

} // namespace stopgo::tools
