/*
 * Feeds the WAV decoder byte strings built in memory and checks the resulting clip or the error it
 * logs. Good inputs cover 16-bit PCM, 32-bit float, the extensible format and different chunk
 * orders. A parameterised suite then runs a table of malformed inputs, each paired with text its
 * error must contain, and a last test cuts and corrupts a good file at every position. The fixture
 * collects error lines, so a test can also require that there were none.
 */
#include "WavBytes.h"

#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;
using stopgo::test::WavBytes;

namespace {
class WavReaderTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    // The name and path are fixed; the path matters only as the text that error lines must
    // mention.
    std::optional<AudioClip> Decode(std::string_view bytes) {
        return WavReader::Decode(bytes, "clip", "sounds/clip.wav");
    }

    std::vector<std::string> errors;
};
} // namespace

TEST_F(WavReaderTest, Mono16BitSamplesRoundTripToFloat) {
    // Samples are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1, while 32767
    // stays just below 1.
    const auto clip = Decode(WavBytes::Mono16({0, 16384, -32768, 32767, -1}));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "clip");
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->Frames(), 5u);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), -1.f);
    EXPECT_FLOAT_EQ(clip->Sample(3, 1), 32767.f / 32768.f); // mono reads the same on both sides
    EXPECT_FLOAT_EQ(clip->Sample(4, 0), -1.f / 32768.f);
    EXPECT_EQ(clip->Sample(5, 0), 0.f); // past the end is silence
    EXPECT_DOUBLE_EQ(clip->Duration(), 5.0 / 44100.0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WavReaderTest, StereoFloatIsInterleavedAndOutOfRangeValuesAreMadeSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Interleaved, this is (0.25, -0.75), (2, NaN) and (-inf, 0.5) as left and right of three
    // frames.
    const auto clip = Decode(WavBytes::Riff(WavBytes::Fmt(3, 2, 44100, 32) +
                                            WavBytes::Float32({0.25f, -0.75f, 2.f, nan, -inf, 0.5f})));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->Frames(), 3u);
    EXPECT_EQ(clip->Sample(0, 0), 0.25f);
    EXPECT_EQ(clip->Sample(0, 1), -0.75f);
    // A finite value out of range is clamped, here from 2 to 1, whereas NaN and infinity become 0.
    EXPECT_EQ(clip->Sample(1, 0), 1.f);
    EXPECT_EQ(clip->Sample(1, 1), 0.f);
    // Negative infinity turns into silence and is not clamped to -1.
    EXPECT_EQ(clip->Sample(2, 0), 0.f);
    EXPECT_EQ(clip->Sample(2, 1), 0.5f);
}

TEST_F(WavReaderTest, ExtensibleFormatsAndUnknownChunksAreRead) {
    // An odd-sized chunk before fmt (padded) and a LIST after data are skipped.
    const std::string pcm =
        WavBytes::Riff(WavBytes::Chunk("junk", "abc") + WavBytes::FmtExtensible(1, 1, 16) +
                       WavBytes::Pcm16({8192, -8192}) + WavBytes::Chunk("LIST", "INFOxxxx"));
    // The three-byte junk body is followed by a pad byte; a reader that did not skip it would look
    // for the next chunk id one byte too early.
    const auto a = Decode(pcm);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Frames(), 2u);
    EXPECT_EQ(a->Sample(0, 0), 0.25f);
    EXPECT_EQ(a->Sample(1, 0), -0.25f);

    const auto b =
        Decode(WavBytes::Riff(WavBytes::FmtExtensible(3, 2, 32) + WavBytes::Float32({0.5f, -0.5f})));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Channels(), 2);
    // Reading -0.5 back shows that the sub-format decides how samples are read, here as 32-bit
    // float.
    EXPECT_EQ(b->Sample(0, 1), -0.5f);

    // data before fmt is legal RIFF
    EXPECT_TRUE(Decode(WavBytes::Riff(WavBytes::Pcm16({1, 2}) + WavBytes::Fmt(1, 1, 44100, 16))));
    EXPECT_TRUE(errors.empty());
}

// The bytes are a std::string because WAV data contains zero bytes, which would end a C string
// early.
struct MalformedCase {
    const char* what;
    std::string bytes;
    const char* expected; // text the error line contains
};

// Combines the fixture's Decode and error list with one table row per test.
class WavReaderMalformedTest : public WavReaderTest, public testing::WithParamInterface<MalformedCase> {};

TEST_P(WavReaderMalformedTest, GivesNoClipAndOneErrorNamingTheFile) {
    EXPECT_FALSE(Decode(GetParam().bytes));
    // Exactly one line is required, so a failing decode must not report follow-up errors as well.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sounds/clip.wav"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
}

namespace {
// Objects in one source file are initialised in the order they are defined, so kGood has to come
// after the two chunks it joins.
const std::string kFmt = WavBytes::Fmt(1, 1, 44100, 16);
const std::string kData = WavBytes::Pcm16({1, 2, 3, 4});
const std::string kGood = WavBytes::Riff(kFmt + kData);

std::string FmtWithBlockAlign(std::uint32_t align) {
    std::string fmt = kFmt;
    // Block align follows the 8-byte chunk header and 12 bytes of body: code 2, channels 2, rate 4
    // and byte rate 4. Only its low byte is replaced, so align must stay below 256.
    fmt[8 + 12] = static_cast<char>(align);
    return fmt;
}

// In kGood, bytes 0 to 3 hold RIFF, 4 to 7 the size and 8 to 11 WAVE, which is where the substr
// calls cut. The RIFF size is 44 (4 + 24 + 16), so removing the last 3 bytes leaves 41 where 44
// are claimed. Where Chunk or Riff gets a claimed size, the body stays as it is and only the size
// field is wrong.
std::vector<MalformedCase> MalformedCases() {
    return {
        {"empty", "", "too short"},
        {"truncated header", kGood.substr(0, 10), "too short"},
        {"not RIFF", "RIFX" + kGood.substr(4), "not a RIFF/WAVE"},
        {"not WAVE", kGood.substr(0, 8) + "AVI " + kGood.substr(12), "not a RIFF/WAVE"},
        {"RIFF size past the end", WavBytes::Riff(kFmt + kData, 1000), "RIFF size"},
        {"file cut inside the data", kGood.substr(0, kGood.size() - 3), "RIFF size"},
        {"data size past the end", WavBytes::Riff(kFmt + WavBytes::Chunk("data", "\x01\x02", 64)),
         "'data' size 64"},
        {"fmt size past the end", WavBytes::Riff(WavBytes::Chunk("fmt ", "", 0x7FFFFFFF)), "'fmt ' size"},
        {"fmt too small", WavBytes::Riff(WavBytes::Chunk("fmt ", "12345678") + kData),
         "expected at least 16"},
        {"extensible fmt too small", WavBytes::Riff(WavBytes::Fmt(0xFFFE, 1, 44100, 16) + kData),
         "expected 40"},
        {"odd data size", WavBytes::Riff(kFmt + WavBytes::Chunk("data", "\x01\x02\x03")), "whole number"},
        {"no fmt", WavBytes::Riff(kData), "no fmt"},
        {"no data", WavBytes::Riff(kFmt), "no data"},
        {"empty data", WavBytes::Riff(kFmt + WavBytes::Pcm16({})), "no samples"},
        {"compressed", WavBytes::Riff(WavBytes::Fmt(2, 1, 44100, 4) + kData), "sample format 2"},
        {"extensible compressed", WavBytes::Riff(WavBytes::FmtExtensible(2, 1, 16) + kData),
         "sample format 2"},
        {"8-bit PCM", WavBytes::Riff(WavBytes::Fmt(1, 1, 44100, 8) + kData), "8-bit PCM"},
        {"24-bit PCM", WavBytes::Riff(WavBytes::Fmt(1, 1, 44100, 24) + kData), "24-bit PCM"},
        {"64-bit float", WavBytes::Riff(WavBytes::Fmt(3, 1, 44100, 64) + kData), "64-bit float"},
        {"six channels", WavBytes::Riff(WavBytes::Fmt(1, 6, 44100, 16) + kData), "channel count 6"},
        {"no channels", WavBytes::Riff(WavBytes::Fmt(1, 0, 44100, 16) + kData), "channel count 0"},
        {"22 kHz", WavBytes::Riff(WavBytes::Fmt(1, 1, 22050, 16) + kData), "sample rate 22050"},
        {"wrong block align", WavBytes::Riff(FmtWithBlockAlign(4) + kData), "block align 4"},
    };
}
} // namespace

// The lambda builds each test's name from its description; the descriptions must stay distinct
// even after the replacement below, since GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Inputs, WavReaderMalformedTest, testing::ValuesIn(MalformedCases()),
                         [](const testing::TestParamInfo<MalformedCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 // GoogleTest names may hold only letters, digits and underscores,
                                 // so "8-bit PCM" becomes "8_bit_PCM". The cast is needed because
                                 // isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST_F(WavReaderTest, EveryCutOfAGoodFileIsSafe) {
    // Each prefix and each single corrupted byte must decode or fail cleanly (ASan checks the reads).
    for (std::size_t n = 0; n <= kGood.size(); ++n) {
        (void)Decode(kGood.substr(0, n));
        for (std::size_t i = 0; i < n; ++i) {
            // A fresh copy for each position keeps the damage to one byte at a time. The good file
            // has 52 bytes, which makes 1378 corrupted inputs besides the plain prefixes.
            std::string bytes = kGood.substr(0, n);
            bytes[i] = static_cast<char>(0xFF);
            (void)Decode(bytes);
        }
    }
    // Makes sure the prefixes were cut from a file that does decode when whole.
    EXPECT_TRUE(Decode(kGood));
}
