/*
 * Checks the real asset data instead of clips made up in the test: it loads the group list, looks
 * up each group in a fixed list of names and decodes the clips those groups refer to. A final
 * preload covers sound files that no listed group mentions.
 */
#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundGroupPlayer.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

// The shipped sounds: every group the game plays exists, and every clip a group names decodes.
TEST(PackagedSounds, EveryGroupTheGamePlaysHasClipsThatLoad) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    ASSERT_GT(SoundGroupPlayer::LoadGroupsAsset(), 0);
    for (const char* name : {"Go", "God_Mode", "Suitcase_Opening", "Music", "Obstacle_Destroy",
                             "sfx_coins_collect", "Wheel_Arrow_Impact", "Wheel_Segment_Select",
                             "Level_Complete", "Level_Failed", "hard_super_hard_levels"}) {
        const SoundGroup* group = SoundGroupPlayer::Find(name);
        // An assertion rather than an expectation, because the pointer is dereferenced right
        // after.
        ASSERT_NE(group, nullptr) << name;
        for (const auto& clip : group->clips) {
            const auto loaded = AudioClips::Get(clip);
            ASSERT_NE(loaded, nullptr) << name << ": " << clip;
            // The bounds catch a clip that decodes but is practically empty or unexpectedly long.
            EXPECT_GT(loaded->Duration(), 0.01) << clip;
            EXPECT_LT(loaded->Duration(), 5.0) << clip;
        }
    }
    EXPECT_GE(AudioClips::PreloadAll(), 20);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
