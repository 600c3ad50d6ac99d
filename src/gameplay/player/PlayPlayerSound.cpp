/*
 * Turns the names of animation events into one-shot sounds: EntryIndex parses a name into a list
 * index, and PlaySound checks that index and plays the clip. Events are heard only between
 * OnEnable and OnDisable.
 */
#include "gameplay/player/PlayPlayerSound.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"

namespace stopgo::gameplay {

int PlayPlayerSound::EntryIndex(std::string_view eventName) {
    constexpr std::string_view prefix = "playAudio";
    // The exact length is required, so "playAudio7" and "playAudio007" are both refused.
    if (eventName.size() != prefix.size() + 2 || eventName.substr(0, prefix.size()) != prefix) {
        return -1;
    }
    const char tens = eventName[prefix.size()], ones = eventName[prefix.size() + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return -1;
    }
    const int n = (tens - '0') * 10 + (ones - '0');
    // "playAudio16" gives n = 16 and index 15; "playAudio00" and "playAudio17" fall outside the
    // range and give -1.
    return n >= 1 && n <= kEntryPoints ? n - 1 : -1;
}

void PlayPlayerSound::PlaySound(int index) const {
    if (!IsActiveAndEnabled() || myClips.empty()) {
        return;
    }
    // Authoring may leave the volume list shorter than the clip list: such an index plays nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= myClips.size() ||
        static_cast<std::size_t>(index) >= myVolume.size()) {
        return;
    }
    const std::string& clip = myClips[static_cast<std::size_t>(index)];
    if (!clip.empty()) {
        platform::AudioSystem::PlayOneShot(clip, camPos, myVolume[static_cast<std::size_t>(index)]);
    }
}

void PlayPlayerSound::OnEnable() {
    // Looked up on each enable, so a model moved to another parent while disabled hears the
    // animator it finds there.
    if (auto* animator = GetGameObject().GetComponentInParent<platform::Animator>()) {
        _events = animator->OnAnimationEvent().Add([this](const std::string& name) {
            if (const int index = EntryIndex(name); index >= 0) {
                PlaySound(index);
            }
        });
    }
}

void PlayPlayerSound::OnDisable() {
    _events.Dispose();
}

} // namespace stopgo::gameplay
