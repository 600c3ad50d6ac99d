/*
 * Exercises the clip cache against real files in a temporary asset root, where a clip name maps to
 * sounds/<name>.wav. SetUp points the resource root there, writes one good, one malformed and one
 * non-WAV file, and routes error-level log lines into a vector that the tests count. Lookups then
 * go through the cache by name, and one test also hands a cached clip to the audio system to see
 * who keeps it alive.
 */
#include "WavBytes.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace stopgo::platform;
using stopgo::test::WavBytes;

namespace {
class AudioClipsTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(assets.Path());
        // Three frames here against one frame in the clip added later: the frame count tells which
        // of the two a lookup returned.
        Write("blip.wav", WavBytes::Mono16({100, 200, 300}));
        Write("broken.wav", "RIFF....WAVE");
        Write("notes.txt", "not a sound");
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(assets.Path() / "sounds");
        std::ofstream(assets.Path() / "sounds" / name, std::ios::binary) << bytes;
    }

    stopgo::test::TemporaryFolder assets;
    std::vector<std::string> errors;
};
} // namespace

TEST_F(AudioClipsTest, AClipIsReadFromTheSoundsFolderOnFirstUseAndKept) {
    const auto clip = AudioClips::Get("blip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "blip");
    EXPECT_EQ(clip->Frames(), 3u);
    // With the file gone, the second lookup can only succeed from the cache, and equal pointers
    // show it is the same object.
    std::filesystem::remove(assets.Path() / "sounds" / "blip.wav");
    EXPECT_EQ(AudioClips::Get("blip"), clip);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioClipsTest, AMissingOrBrokenClipIsNullWithOneErrorEach) {
    EXPECT_EQ(AudioClips::Get("missing"), nullptr);
    EXPECT_EQ(AudioClips::Get("broken"), nullptr);
    EXPECT_EQ(AudioClips::Get("missing"), nullptr);
    EXPECT_EQ(AudioClips::Get("broken"), nullptr);
    EXPECT_EQ(AudioClips::Get(""), nullptr);
    // Five lookups give three errors: one for each failing name, the empty one included. The
    // repeated lookups add none.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("sounds/missing.wav"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("sounds/broken.wav"), std::string::npos) << errors[1];
}

TEST_F(AudioClipsTest, PreloadReadsEverySoundFileAndCountsTheGoodOnes) {
    Write("chime.wav", WavBytes::Mono16({1}));
    // blip and chime make 2; broken.wav costs the one error, and notes.txt is neither counted nor
    // reported.
    EXPECT_EQ(AudioClips::PreloadAll(), 2);
    EXPECT_EQ(errors.size(), 1u); // broken.wav
    std::filesystem::remove_all(assets.Path() / "sounds");
    EXPECT_NE(AudioClips::Get("chime"), nullptr);
}

TEST_F(AudioClipsTest, AddedClipsReplaceByNameAndPlayingVoicesOutliveClear) {
    AudioClips::Add(AudioClip("blip", 1, {0.5f}));
    EXPECT_EQ(AudioClips::Get("blip")->Frames(), 1u);
    ASSERT_TRUE(AudioSystem::PlayOneShot2D("blip"));
    // The playing voice shares ownership of its clip, so its samples stay readable after the cache
    // has dropped it.
    AudioClips::Clear();
    const auto voices = AudioSystem::Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->Sample(0, 0), 0.5f);
    EXPECT_EQ(AudioClips::Get("blip")->Frames(), 3u); // the file again
}
