/*
 * Checks that the ten play operations of AudioManager sound the right group, once and at the
 * group's own volume, and that the manager publishes one current instance. The fixture registers a
 * group per name with a clip named after it, then the parameterised test runs one operation on a
 * fresh manager and reads the resulting voice back from AudioSystem. The group name ties a case
 * together: it gives the expected clip and also names the test.
 */
#include "gameplay/sound/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundGroupPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace stopgo::gameplay {
namespace {

// The three static operations ignore the manager handed to play; the others are called on it.
struct Case {
    const char* group;
    std::function<void(const AudioManager&)> play;
};

class AudioManagerTest : public ::testing::TestWithParam<Case> {
protected:
    AudioManagerTest() {
        // Each group gets a clip of its own, so the voice tells which group played.
        for (const char* group :
             {"Go", "God_Mode", "Suitcase_Opening", "Music", "Obstacle_Destroy", "sfx_coins_collect",
              "Wheel_Arrow_Impact", "Wheel_Segment_Select", "Level_Complete", "Level_Failed"}) {
            const std::string clip = std::string("clip_") + group;
            platform::AudioClips::Add(platform::AudioClip(clip, 1, std::vector<float>(441, 0.1f)));
            platform::SoundGroup sound;
            sound.name = group;
            sound.clips = {clip};
            // Equal ends leave the volume no room to vary, so the test can expect exactly 0.5.
            sound.volumeMin = sound.volumeMax = 0.5f;
            platform::SoundGroupPlayer::Register(sound);
        }
    }
};

TEST_P(AudioManagerTest, EachOperationPlaysItsGroupOnce) {
    auto& manager = platform::GameObject::Create("Audio").AddComponent<AudioManager>();
    GetParam().play(manager);
    const auto voices = platform::AudioSystem::Voices();
    // An assertion rather than an expectation, because voices[0] below would read out of range if
    // nothing played.
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->Name(), std::string("clip_") + GetParam().group);
    // Full volume factor: the group's own volume.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
}

// The group becomes the test's name, so it must be unique here and hold only letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Operations, AudioManagerTest,
    ::testing::Values(
        Case{"Go", [](const AudioManager& a) { a.PlaySoundGo(); }},
        Case{"God_Mode", [](const AudioManager& a) { a.PlaySoundGodModeEnable(); }},
        Case{"Suitcase_Opening", [](const AudioManager& a) { a.PlaySoundSuitcaseOpening(); }},
        Case{"Music", [](const AudioManager& a) { a.PlaySoundMusic(); }},
        Case{"Obstacle_Destroy", [](const AudioManager& a) { a.PlaySoundObstacleDestroy(); }},
        Case{"sfx_coins_collect", [](const AudioManager&) { AudioManager::PlaySoundCoinsCollect(); }},
        Case{"Wheel_Arrow_Impact", [](const AudioManager&) { AudioManager::PlaySoundWheelArrowImpact(); }},
        Case{"Wheel_Segment_Select",
             [](const AudioManager&) { AudioManager::PlaySoundWheelSegmentSelect(); }},
        Case{"Level_Complete", [](const AudioManager& a) { a.PlaySoundLevelComplete(); }},
        Case{"Level_Failed", [](const AudioManager& a) { a.PlaySoundLevelFailed(); }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.group); });

TEST(AudioManagerInstanceTest, TheNewestManagerIsPublishedAndADestroyedOneIsForgotten) {
    // Holds only while no manager from an earlier test is still published.
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    auto& first = platform::GameObject::Create("First").AddComponent<AudioManager>();
    auto& second = platform::GameObject::Create("Second").AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &second);
    platform::SceneManager::DestroyImmediate(&second.GetGameObject());
    // There is no fallback to an older manager: first is still alive, yet nothing is published.
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    (void)first;
}

} // namespace
} // namespace stopgo::gameplay
