/*
 * Builds the whole WAV image in memory, header then samples, and writes it in one call. U16 and
 * U32 emit the low byte first, as RIFF requires, whatever the host's byte order.
 */
#include "WavFile.h"

#include <fstream>
#include <string>

namespace stopgo::tools {

namespace {
void U16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void U32(std::string& out, std::uint32_t v) {
    U16(out, v & 0xFFFF);
    U16(out, v >> 16);
}
} // namespace

bool WavFile::WriteMono16(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t kRate = 44100;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's
    // header, then the samples.
    U32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    U32(bytes, 16);
    U16(bytes, 1); // PCM
    U16(bytes, 1); // mono
    U32(bytes, kRate);
    U32(bytes, kRate * 2);
    U16(bytes, 2);
    U16(bytes, 16);
    bytes += "data";
    U32(bytes, dataBytes);
    for (const std::int16_t s : samples) {
        U16(bytes, static_cast<std::uint16_t>(s));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace stopgo::tools
