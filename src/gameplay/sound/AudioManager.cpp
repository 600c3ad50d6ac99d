/*
 * Turns gameplay sound calls into sound group names and passes them to the group player. The
 * PlaySound methods go through the static Play and read no instance state, so the published
 * reference serves only callers that want the component itself. Awake publishes it and then
 * preloads the clips.
 */
#include "gameplay/sound/AudioManager.h"

#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundGroupPlayer.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Object.h"

namespace stopgo::gameplay {

namespace {
// Built on first use together with its hook, which empties the reference at a static reset so an
// old instance is not handed out afterwards.
platform::Ref<AudioManager>& Published() {
    static platform::Ref<AudioManager> instance;
    static platform::StaticResetHook reset{[] { instance.Reset(); }};
    return instance;
}
} // namespace

AudioManager* AudioManager::Instance() {
    return Published().Get();
}

void AudioManager::Awake() {
    // Overwrites the previous reference, so with two components the one that woke last is
    // returned.
    Published() = this;
    // Read every packaged clip now (about a megabyte, once per process), so the first coin or hit
    // of a run never waits on the disk.
    platform::AudioClips::PreloadAll();
}

void AudioManager::Play(std::string_view group) {
    platform::SoundGroupPlayer::Play(group, 1.f);
}

void AudioManager::PlaySoundGo() const {
    Play(kGo);
}
void AudioManager::PlaySoundGodModeEnable() const {
    Play(kGodMode);
}
void AudioManager::PlaySoundSuitcaseOpening() const {
    Play(kSuitcaseOpening);
}
void AudioManager::PlaySoundMusic() const {
    Play(kMusic);
}
void AudioManager::PlaySoundObstacleDestroy() const {
    Play(kObstacleDestroy);
}
void AudioManager::PlaySoundLevelComplete() const {
    Play(kLevelComplete);
}
void AudioManager::PlaySoundLevelFailed() const {
    Play(kLevelFailed);
}
void AudioManager::PlaySoundCoinsCollect() {
    Play(kCoinsCollect);
}
void AudioManager::PlaySoundWheelArrowImpact() {
    Play(kWheelArrowImpact);
}
void AudioManager::PlaySoundWheelSegmentSelect() {
    Play(kWheelSegmentSelect);
}

} // namespace stopgo::gameplay
