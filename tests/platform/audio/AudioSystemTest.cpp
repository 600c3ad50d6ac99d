/*
 * Drives the audio system from both of its sides: the game side starts voices and ages them with
 * Tick, while the mixing side pulls interleaved stereo samples through MixInto. The clips are
 * added in memory by SetUp, so expected samples can be worked out by hand. Frame stands in for a
 * game frame and Mix for a device callback; a voice has an elapsed time for the first and a mix
 * cursor for the second. Error lines are collected so that tests can count them.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace stopgo::platform;

namespace {
// A quarter of a second of samples, which is exactly four frames of 0.0625 s.
constexpr std::size_t kQuarterSecond = AudioClip::kSampleRate / 4;

// With every sample equal, the mixed value depends on the gains alone and not on the position in
// the clip.
AudioClip Constant(std::string name, std::size_t frames, float value) {
    return AudioClip(std::move(name), 1, std::vector<float>(frames, value));
}

class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(assets.Path()); // no sounds folder: only the clips added here exist
        AudioClips::Add(Constant("quarter", kQuarterSecond, 0.5f));
        AudioClips::Add(Constant("loud", 64, 0.9f));
        AudioClips::Add(AudioClip("ramp", 1, {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
        AudioClips::Add(AudioClip("stereo", 2, {0.25f, -0.25f, 0.5f, -0.5f}));
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    // Time has to advance before Tick, because Tick ages the voices by the frame that has just
    // begun.
    static void Frame(float dt) {
        Time::BeginFrame(dt);
        AudioSystem::Tick();
    }
    // Returns left and right interleaved: frame i is at out[2 * i] and out[2 * i + 1].
    static std::vector<float> Mix(std::size_t frames) {
        std::vector<float> out(2 * frames, 7.f); // garbage the mixer must replace
        AudioSystem::MixInto(out.data(), frames);
        return out;
    }

    stopgo::test::TemporaryFolder assets;
    std::vector<std::string> errors;
};
} // namespace

TEST_F(AudioSystemTest, AVoicePlaysForItsClipLengthInUnscaledTimeEvenWhenTheGameIsPaused) {
    // A time scale of zero stops scaled time, so the elapsed times below can only come from
    // unscaled time.
    Time::SetTimeScale(0.f);
    Time::BeginFrame(0.0625f);
    ASSERT_TRUE(AudioSystem::PlayOneShot("quarter", {1.f, 2.f, 3.f}, 0.5f));
    AudioSystem::Tick(); // the frame it started in does not count
    auto voices = AudioSystem::Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->Name(), "quarter");
    EXPECT_TRUE(voices[0].spatial);
    EXPECT_EQ(voices[0].position, glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(voices[0].volume, 0.5f);
    // Exact comparison works because 0.0625 is a power of two, so its small multiples have no
    // rounding error.
    EXPECT_EQ(voices[0].startTime, 0.0625);
    EXPECT_EQ(voices[0].elapsed, 0.0);

    for (int i = 0; i < 3; ++i) {
        Frame(0.0625f);
    }
    voices = AudioSystem::Voices();
    ASSERT_EQ(voices.size(), 1u);
    // Three frames of 0.0625 s make 0.1875 s, which is 0.75 of the 0.25 s clip.
    EXPECT_EQ(voices[0].elapsed, 0.1875);
    EXPECT_FLOAT_EQ(voices[0].Progress(), 0.75f);

    // The fourth frame brings the voice to 0.25 s, its full length, and Tick removes it.
    Frame(0.0625f);
    EXPECT_TRUE(AudioSystem::Voices().empty());
}

TEST_F(AudioSystemTest, PitchSetsTheSpeedAndValuesAreClamped) {
    Time::BeginFrame(0.0625f);
    // The arguments are volume, then pitch. Volume is held to 0..1, so 3 becomes 1 and -1 becomes
    // 0; pitch is held to 0.1..4, so 100 becomes 4 and 0 becomes 0.1.
    ASSERT_TRUE(AudioSystem::PlayOneShot2D("quarter", 3.f, 2.f));
    ASSERT_TRUE(AudioSystem::PlayOneShot2D("quarter", -1.f, 100.f));
    ASSERT_TRUE(AudioSystem::PlayOneShot2D("quarter", 0.5f, 0.f));
    auto voices = AudioSystem::Voices();
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FALSE(voices[0].spatial);
    EXPECT_EQ(voices[0].volume, 1.f);
    EXPECT_EQ(voices[1].volume, 0.f);
    EXPECT_EQ(voices[1].pitch, 4.f);
    EXPECT_EQ(voices[2].pitch, 0.1f);
    // The length is in playing time: 0.25 s of samples at pitch 2 last 0.125 s.
    EXPECT_DOUBLE_EQ(voices[0].Length(), 0.125);

    Frame(0.0625f);
    Frame(0.0625f); // 0.125 s: the double-speed voice is done
    voices = AudioSystem::Voices();
    // The voice at pitch 4 needed only 0.0625 s and is gone as well; at pitch 0.1 the same clip
    // lasts 2.5 s.
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].pitch, 0.1f);
}

TEST_F(AudioSystemTest, BeyondTheVoiceCapTheOldestVoiceIsDropped) {
    // The loop runs to kMaxVoices inclusive, one voice over the cap. Each volume is i / 100, which
    // marks the voice with its starting order.
    for (std::size_t i = 0; i <= AudioSystem::kMaxVoices; ++i) {
        ASSERT_TRUE(
            AudioSystem::PlayOneShot2D(i % 2 == 0 ? "quarter" : "loud", static_cast<float>(i) / 100.f));
    }
    const auto voices = AudioSystem::Voices();
    ASSERT_EQ(voices.size(), AudioSystem::kMaxVoices);
    // Voice 0 had volume 0, so 0.01 at the front means voice 1 is now the oldest and the order was
    // kept.
    EXPECT_FLOAT_EQ(voices.front().volume, 0.01f);
    EXPECT_FLOAT_EQ(voices.back().volume, static_cast<float>(AudioSystem::kMaxVoices) / 100.f);
}

TEST_F(AudioSystemTest, AnUnknownClipIsSilentAndLoggedOncePerName) {
    EXPECT_FALSE(AudioSystem::PlayOneShot2D("missing"));
    EXPECT_FALSE(AudioSystem::PlayOneShot("missing", {0.f, 0.f, 0.f}));
    EXPECT_FALSE(AudioSystem::PlayOneShot2D("other"));
    EXPECT_TRUE(AudioSystem::Voices().empty());
    // Three failed plays give two errors, since the spatial and the 2D call share one record of
    // names already reported.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"missing\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"other\""), std::string::npos) << errors[1];
}

TEST_F(AudioSystemTest, TheMixAppliesVoiceVolumeMasterVolumeAndMute) {
    AudioSystem::PlayOneShot2D("quarter", 0.8f);
    AudioSystem::SetMasterVolume(0.5f);
    for (const float s : Mix(4)) {
        // Sample 0.5 times voice volume 0.8 times master volume 0.5 gives 0.2 on both channels.
        EXPECT_FLOAT_EQ(s, 0.5f * 0.8f * 0.5f);
    }

    AudioSystem::SetMuted(true);
    EXPECT_TRUE(AudioSystem::IsMuted());
    for (const float s : Mix(4)) {
        EXPECT_EQ(s, 0.f);
    }
    // At pitch 1 the cursor moves one clip frame per output frame: 4 audible plus 4 muted make 8.
    EXPECT_EQ(AudioSystem::Voices()[0].mixCursor, 8.0); // muted voices keep playing

    AudioSystem::SetMuted(false);
    // The master volume is clamped to 1, so the first voice now contributes 0.5 * 0.8 = 0.4 to the
    // sum below.
    AudioSystem::SetMasterVolume(2.f);
    EXPECT_EQ(AudioSystem::MasterVolume(), 1.f);
    AudioSystem::PlayOneShot2D("loud");
    for (const float s : Mix(2)) {
        EXPECT_EQ(s, 1.f); // 0.4 + 0.9, clamped
    }
}

TEST_F(AudioSystemTest, TheMixIsContinuousAcrossBuffersAndFollowsPitchAndChannels) {
    AudioSystem::PlayOneShot2D("ramp");
    const auto first = Mix(4);
    const auto second = Mix(4);
    // Even indexes are the left channel; the two buffers are joined to look for a gap or a repeat
    // at the seam.
    const std::vector<float> left = {first[0],  first[2],  first[4],  first[6],
                                     second[0], second[2], second[4], second[6]};
    // The clip has six frames, so the last two of the eight mixed frames are silence.
    const std::vector<float> expected = {0.f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.f, 0.f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(left[i], expected[i]) << i;
    }
    EXPECT_EQ(first[2], first[3]); // a mono clip is centred

    // Stopping everything keeps the previous voice from being added into the next mix.
    AudioSystem::StopAll();
    AudioSystem::PlayOneShot2D("ramp", 1.f, 2.f);
    // At pitch 2 the three output frames read clip frames 0, 2 and 4.
    const auto fast = Mix(3);
    EXPECT_FLOAT_EQ(fast[2], 0.2f);
    EXPECT_FLOAT_EQ(fast[4], 0.4f);

    AudioSystem::StopAll();
    AudioSystem::PlayOneShot2D("ramp", 1.f, 0.5f);
    // At pitch 0.5 the read positions are 0, 0.5 and 1; position 0.5 is interpolated between 0 and
    // 0.1.
    const auto slow = Mix(3);
    EXPECT_FLOAT_EQ(slow[2], 0.05f); // halfway between two samples
    EXPECT_FLOAT_EQ(slow[4], 0.1f);

    AudioSystem::StopAll();
    AudioSystem::PlayOneShot2D("stereo");
    const auto stereo = Mix(3);
    // A stereo clip keeps its channels on their own sides, and the third frame lies past its end.
    EXPECT_EQ(stereo, (std::vector<float>{0.25f, -0.25f, 0.5f, -0.5f, 0.f, 0.f}));
}

TEST_F(AudioSystemTest, AnEmptyMixIsSilence) {
    for (const float s : Mix(16)) {
        EXPECT_EQ(s, 0.f);
    }
}

TEST_F(AudioSystemTest, TheAudioThreadCanMixWhileTheGamePlaysAndTicks) {
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> buffer(2 * 256);
        while (!done.load()) {
            AudioSystem::MixInto(buffer.data(), 256);
        }
    });
    // Starting, muting and ticking all touch state that the other thread is mixing from at the
    // same time.
    for (int frame = 0; frame < 500; ++frame) {
        Time::BeginFrame(1.f / 60.f);
        AudioSystem::PlayOneShot2D(frame % 3 == 0 ? "loud" : "quarter");
        AudioSystem::SetMuted(frame % 7 == 0);
        AudioSystem::Tick();
    }
    // The flag must be set before the join, or the mixing loop would never end and join would
    // block.
    done = true;
    device.join();
    EXPECT_LE(AudioSystem::Voices().size(), AudioSystem::kMaxVoices);
}
