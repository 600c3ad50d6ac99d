/*
 * Turns the bytes of a WAV file into interleaved float samples in -1..1. Decode checks the RIFF
 * header, walks the chunks to find the format and the data, has ReadFormat approve the format, and
 * only then converts sample by sample. The order matters: later steps index and divide by values
 * that earlier checks have bounded. Every refusal in Decode goes through one helper that logs the
 * reason and returns nullopt.
 */
#include "platform/audio/WavReader.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::platform {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail every WAVE_FORMAT_EXTENSIBLE sub-format GUID shares after its 2-byte format code.
constexpr unsigned char kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian: bytes 0x44 0xAC give 0xAC44, which is 44100. The casts to unsigned char keep a
// byte such as 0xAC from being sign-extended where char is signed. Nothing is bounds-checked here,
// so the caller must know that at + 1 is inside b.
std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// The fmt chunk's fields, or an error text.
std::string ReadFormat(std::string_view chunk, Format& f) {
    if (chunk.size() < 16) {
        return "fmt chunk is " + std::to_string(chunk.size()) + " bytes, expected at least 16";
    }
    f.code = U16(chunk, 0);
    f.channels = U16(chunk, 2);
    f.sampleRate = U32(chunk, 4);
    f.blockAlign = U16(chunk, 12);
    f.bits = U16(chunk, 14);
    if (f.code == kFormatExtensible) {
        if (chunk.size() < 40) {
            return "extensible fmt chunk is " + std::to_string(chunk.size()) + " bytes, expected 40";
        }
        if (!std::equal(std::begin(kGuidTail), std::end(kGuidTail), chunk.begin() + 26,
                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
            return "unsupported extensible sub-format";
        }
        // Replaced by the inner code, so the checks below and DecodeSample deal with PCM or float
        // alone.
        f.code = U16(chunk, 24);
    }
    if (f.code != kFormatPcm && f.code != kFormatFloat) {
        return "unsupported sample format " + std::to_string(f.code) + " (only PCM and float)";
    }
    if ((f.code == kFormatPcm && f.bits != 16) || (f.code == kFormatFloat && f.bits != 32)) {
        return "unsupported " + std::to_string(f.bits) + "-bit " + (f.code == kFormatPcm ? "PCM" : "float") +
               " samples (only 16-bit PCM and 32-bit float)";
    }
    if (f.channels != 1 && f.channels != 2) {
        return "unsupported channel count " + std::to_string(f.channels) + " (only mono and stereo)";
    }
    if (f.sampleRate != static_cast<std::uint32_t>(AudioClip::kSampleRate)) {
        return "unsupported sample rate " + std::to_string(f.sampleRate) + " Hz (only 44100)";
    }
    // 16-bit stereo must say 2 * (16 / 8) = 4. Decode divides by this value, and passing here
    // means it is not 0.
    if (f.blockAlign != f.channels * (f.bits / 8)) {
        return "block align " + std::to_string(f.blockAlign) + " does not match the sample format";
    }
    return {};
}

float DecodeSample(std::string_view data, std::size_t at, std::uint16_t code) {
    if (code == kFormatPcm) {
        // The int16 cast restores the sign: 0xFFFF becomes -1, not 65535. Dividing by 32768 maps
        // -32768 to -1 and 16384 to 0.5; the top value 32767 stays just under 1.
        return static_cast<float>(static_cast<std::int16_t>(U16(data, at))) / 32768.f;
    }
    const float f = std::bit_cast<float>(U32(data, at));
    // Non-finite or over-range floats would poison the whole mix.
    return std::isfinite(f) ? std::clamp(f, -1.f, 1.f) : 0.f;
}
} // namespace

std::optional<AudioClip> WavReader::Decode(std::string_view bytes, std::string_view clipName,
                                           std::string_view context) {
    const auto fail = [&](const std::string& why) -> std::optional<AudioClip> {
        Log::Error("[Audio] " + std::string(context) + ": " + why + "; the clip is skipped");
        return std::nullopt;
    };
    if (bytes.size() < 12) {
        return fail("too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)");
    }
    if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return fail("not a RIFF/WAVE file");
    }
    // Added in 64 bits: a stored size of 0xFFFFFFFF would wrap to 7 in 32 bits and pass the check.
    // The 8 covers the id and size fields, which the stored size leaves out.
    const std::uint64_t riffEnd = std::uint64_t{U32(bytes, 4)} + 8;
    if (riffEnd > bytes.size()) {
        return fail("RIFF size " + std::to_string(riffEnd - 8) + " runs past the end of the file (" +
                    std::to_string(bytes.size()) + " bytes)");
    }
    // Bytes after the stated RIFF end are ignored.
    const std::string_view riff = bytes.substr(0, static_cast<std::size_t>(riffEnd));

    std::optional<std::string_view> fmtChunk;
    std::optional<std::string_view> dataChunk;
    std::size_t at = 12;
    while (at + 8 <= riff.size()) {
        const std::string_view id = riff.substr(at, 4);
        const std::uint32_t size = U32(riff, at + 4);
        at += 8;
        // The loop condition made sure of the 8 header bytes, so at is no more than riff.size()
        // and the subtraction cannot wrap.
        if (size > riff.size() - at) {
            return fail("chunk '" + std::string(id) + "' size " + std::to_string(size) +
                        " runs past the end");
        }
        const std::string_view body = riff.substr(at, size);
        // The first chunk of each kind wins. Nothing is decoded until the walk ends, so data may
        // come before fmt.
        if (id == "fmt " && !fmtChunk) {
            fmtChunk = body;
        } else if (id == "data" && !dataChunk) {
            dataChunk = body;
        }
        // A 5-byte chunk moves on by 6. If the last chunk lacks its pad byte, at lands one past
        // the end and the loop just stops.
        at += size + (size & 1u); // chunks are padded to an even length
    }
    if (!fmtChunk) {
        return fail("no fmt chunk");
    }
    Format format;
    if (std::string why = ReadFormat(*fmtChunk, format); !why.empty()) {
        return fail(why);
    }
    if (!dataChunk) {
        return fail("no data chunk");
    }
    if (dataChunk->empty()) {
        return fail("no samples");
    }
    if (dataChunk->size() % format.blockAlign != 0) {
        return fail("data size " + std::to_string(dataChunk->size()) + " is not a whole number of " +
                    std::to_string(format.blockAlign) + "-byte frames");
    }
    const std::size_t bytesPerSample = format.bits / 8u;
    // One float per sample, not per frame: 8 bytes of 16-bit stereo give 4 floats, left and right
    // in turn.
    std::vector<float> samples(dataChunk->size() / bytesPerSample);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = DecodeSample(*dataChunk, i * bytesPerSample, format.code);
    }
    return AudioClip(std::string(clipName), format.channels, std::move(samples));
}

} // namespace stopgo::platform
