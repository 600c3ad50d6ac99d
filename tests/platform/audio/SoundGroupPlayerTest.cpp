/*
 * Tests the layer that turns a group name into a one-shot voice by picking a clip, a volume and a
 * pitch from the group's ranges. Groups come from Register, from JSON text or from
 * sounds/groups.json under the asset root, which is read on first use if no group is there yet.
 * Results are observed through the newest voice in the audio system, and random picks are made
 * repeatable by seeding Random before the plays. Collected error lines show what was reported and
 * how often.
 */
#include "platform/audio/SoundGroupPlayer.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace stopgo::platform;

namespace {
class SoundGroupPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(assets.Path());
        // The clips are added in memory, so a group can name a, b or c without any WAV file in the
        // temporary root.
        for (const char* name : {"a", "b", "c"}) {
            AudioClips::Add(AudioClip(name, 1, std::vector<float>(441, 0.1f)));
        }
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
    }
    void WriteGroupsAsset(std::string_view text) {
        std::filesystem::create_directories(assets.Path() / "sounds");
        std::ofstream(assets.Path() / "sounds" / "groups.json", std::ios::binary) << text;
    }
    // The clip, volume and pitch of each of `plays` plays of `group`.
    static std::vector<std::tuple<std::string, float, float>> PlayMany(std::string_view group, int plays) {
        std::vector<std::tuple<std::string, float, float>> out;
        for (int i = 0; i < plays; ++i) {
            EXPECT_TRUE(SoundGroupPlayer::Play(group));
            // The newest voice is last in the list, so it is read straight after its own play and
            // before the next one.
            const auto voice = AudioSystem::Voices().back();
            out.emplace_back(voice.clip->Name(), voice.volume, voice.pitch);
        }
        return out;
    }

    stopgo::test::TemporaryFolder assets;
    std::vector<std::string> errors;
};
} // namespace

TEST_F(SoundGroupPlayerTest, APlayPicksAClipVolumeAndPitchInTheGroupsRangesReproduciblyBySeed) {
    // The fields are name, clips, lowest and highest volume, then lowest and highest pitch.
    ASSERT_TRUE(SoundGroupPlayer::Register({"Coins", {"a", "b", "c"}, 0.5f, 0.75f, 0.9f, 1.1f}));
    Random::SetSeed(11);
    const auto first = PlayMany("Coins", 20);
    std::set<std::string> picked;
    for (const auto& [clip, volume, pitch] : first) {
        picked.insert(clip);
        EXPECT_GE(volume, 0.5f);
        EXPECT_LE(volume, 0.75f);
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
    // With a fixed seed the 20 picks are the same on every run, so expecting all three clips is
    // not a matter of luck.
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));

    AudioSystem::StopAll();
    // Going back to the same seed must repeat every clip, volume and pitch exactly, which the
    // tuple comparison checks without tolerance.
    Random::SetSeed(11);
    EXPECT_EQ(PlayMany("Coins", 20), first);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundGroupPlayerTest, AFixedOneClipGroupDrawsNothingAndTheVolumeFactorScales) {
    SoundGroupPlayer::Register({"Go", {"a"}, 0.8f, 0.8f, 1.f, 1.f});
    // The first value after seeding is noted, then the seed is set again. If Play drew even one
    // number, the next value would differ from it.
    Random::SetSeed(3);
    const auto expected = Random::NextBits();
    Random::SetSeed(3);
    ASSERT_TRUE(SoundGroupPlayer::Play("Go", 0.5f));
    EXPECT_EQ(Random::NextBits(), expected);
    // The group's fixed volume 0.8 times the factor 0.5.
    EXPECT_FLOAT_EQ(AudioSystem::Voices().back().volume, 0.4f);
}

TEST_F(SoundGroupPlayerTest, AnUnknownGroupIsSilentWithOneErrorLine) {
    // Having one group registered keeps the player from reading the groups file, whose absence
    // would log a second error.
    SoundGroupPlayer::Register({"Go", {"a"}});
    EXPECT_FALSE(SoundGroupPlayer::Play("Music"));
    EXPECT_FALSE(SoundGroupPlayer::Play("Music"));
    EXPECT_TRUE(AudioSystem::Voices().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Music\""), std::string::npos) << errors[0];
}

TEST_F(SoundGroupPlayerTest, LoadingKeepsTheGoodGroupsAndReportsEachBadOne) {
    const int loaded = SoundGroupPlayer::LoadGroups(R"({"groups": [
        {"name": "Ok", "clips": ["a", "b"], "volumeMin": 0.2, "volumeMax": 3, "pitchMin": 1.5, "pitchMax": 1.2},
        {"name": "NoClips", "clips": []},
        {"clips": ["a"]},
        "not a group",
        {"name": "Defaults", "clips": ["c"], "volumeMax": "loud"}
    ]})",
                                                    "groups.json");
    // Only Ok and Defaults have both a name and at least one clip; a bad range or value is
    // repaired and does not cost the group.
    EXPECT_EQ(loaded, 2);
    const SoundGroup* ok = SoundGroupPlayer::Find("Ok");
    ASSERT_NE(ok, nullptr);
    // The 3 in the text is clamped to 1.
    EXPECT_EQ(ok->volumeMax, 1.f);
    EXPECT_EQ(ok->pitchMin, 1.5f);
    // A maximum below its minimum is raised to it: 1.2 becomes 1.5.
    EXPECT_EQ(ok->pitchMax, 1.5f);
    const SoundGroup* defaults = SoundGroupPlayer::Find("Defaults");
    ASSERT_NE(defaults, nullptr);
    // A value of the wrong type is reported and leaves the default of 1 in place.
    EXPECT_EQ(defaults->volumeMax, 1.f);
    EXPECT_EQ(SoundGroupPlayer::Find("NoClips"), nullptr);
    // Ok's pitch range, NoClips, the nameless group, the string, Defaults' volumeMax.
    EXPECT_EQ(errors.size(), 5u);
    for (const auto& e : errors) {
        EXPECT_TRUE(e.find("groups.json") != std::string::npos || e.find("sound group") != std::string::npos)
            << e;
    }
}

TEST_F(SoundGroupPlayerTest, TextThatIsNotAGroupListLoadsNothing) {
    // In order: no text, cut-off JSON, an array at the root, groups that is not an array, and no
    // groups key.
    for (const char* text : {"", "{", "[]", R"({"groups": {}})", R"({"other": []})"}) {
        // Cleared on each pass so that the count below belongs to this text alone.
        errors.clear();
        EXPECT_EQ(SoundGroupPlayer::LoadGroups(text, "groups.json"), 0) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

TEST_F(SoundGroupPlayerTest, ThePackagedGroupsAreReadOnFirstUseUnlessTheGameFilledThem) {
    // The file has to exist before the first Play, since that call is what triggers the reading.
    WriteGroupsAsset(R"({"groups": [{"name": "Go", "clips": ["b"]}]})");
    ASSERT_TRUE(SoundGroupPlayer::Play("Go"));
    EXPECT_EQ(AudioSystem::Voices().back().clip->Name(), "b");

    SoundGroupPlayer::Clear();
    // The file on disk still defines Go, but a registered group counts as filled, so the lookup
    // does not go back to the file.
    SoundGroupPlayer::Register({"Other", {"a"}});
    EXPECT_EQ(SoundGroupPlayer::Find("Go"), nullptr);
}

TEST_F(SoundGroupPlayerTest, AMissingGroupsFileIsOneErrorAndNoGroups) {
    EXPECT_FALSE(SoundGroupPlayer::Play("Go"));
    EXPECT_FALSE(SoundGroupPlayer::Play("Go"));
    // Neither error is repeated by the second Play, so the failed read is remembered as well as
    // the unknown name.
    EXPECT_EQ(errors.size(), 2u); // the missing file, the unknown group
}
