#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::test {

// Builds RIFF/WAVE bytes field by field, so tests can write both good files and every way of
// getting one wrong.
struct WavBytes {
    static void U16(std::string& out, std::uint32_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    static void U32(std::string& out, std::uint32_t v) {
        U16(out, v & 0xFFFF);
        U16(out, v >> 16);
    }
    // A chunk with its id, its size (the body's unless `claimedSize` says otherwise) and the pad
    // byte an odd body needs.
    static std::string Chunk(std::string_view id, std::string_view body, std::int64_t claimedSize = -1) {
        std::string out(id);
        U32(out, static_cast<std::uint32_t>(claimedSize < 0 ? static_cast<std::int64_t>(body.size())
                                                            : claimedSize));
        out.append(body);
        if (body.size() % 2 != 0) {
            out.push_back('\0');
        }
        return out;
    }
    static std::string Riff(std::string_view chunks, std::int64_t claimedSize = -1) {
        std::string out("RIFF");
        U32(out, static_cast<std::uint32_t>(claimedSize < 0 ? static_cast<std::int64_t>(chunks.size() + 4)
                                                            : claimedSize));
        out.append("WAVE");
        out.append(chunks);
        return out;
    }
    static std::string Fmt(std::uint32_t code, std::uint32_t channels, std::uint32_t rate,
                           std::uint32_t bits) {
        std::string body;
        U16(body, code);
        U16(body, channels);
        U32(body, rate);
        U32(body, rate * channels * bits / 8);
        U16(body, channels * bits / 8);
        U16(body, bits);
        return Chunk("fmt ", body);
    }
    // WAVE_FORMAT_EXTENSIBLE carrying `subCode` (1 PCM, 3 float) in the standard sub-format GUID.
    static std::string FmtExtensible(std::uint32_t subCode, std::uint32_t channels, std::uint32_t bits) {
        std::string body = Fmt(0xFFFE, channels, 44100, bits).substr(8);
        U16(body, 22);                    // extension size
        U16(body, bits);                  // valid bits
        U32(body, channels == 2 ? 3 : 4); // speaker mask
        U16(body, subCode);
        body.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        return Chunk("fmt ", body);
    }
    static std::string Pcm16(const std::vector<std::int16_t>& samples) {
        std::string body;
        for (const auto s : samples) {
            U16(body, static_cast<std::uint16_t>(s));
        }
        return Chunk("data", body);
    }
    static std::string Float32(const std::vector<float>& samples) {
        std::string body;
        for (const float s : samples) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &s, sizeof bits);
            U32(body, bits);
        }
        return Chunk("data", body);
    }
    static std::string Mono16(const std::vector<std::int16_t>& samples) {
        return Riff(Fmt(1, 1, 44100, 16) + Pcm16(samples));
    }
};

} // namespace stopgo::test
