/*
 * Runs the opening as a timed routine and holds a flag up from its first step to its last, for
 * others to poll.
 */
#include "gameplay/finish/Suitcase.h"

#include "gameplay/sound/AudioManager.h"
#include "platform/render/ParticleSystem.h"

namespace stopgo::gameplay {

void Suitcase::SetParts(platform::Animator* animator, platform::ParticleSystem* particleEffect) {
    _animator = animator;
    _particleEffect = particleEffect;
}

void Suitcase::OpenAnimation() {
    if (auto* animator = _animator.Get()) {
        animator->SetTrigger(kLaunch);
    }
    // An earlier run left going would lower the flag in the middle of the new one.
    StopRoutine(_opening);
    _opening = StartRoutine(Opening());
}

platform::Routine Suitcase::Opening() {
    _isActive = true;
    co_await platform::Seconds{_effectDelay};
    if (const auto* audio = AudioManager::Instance()) {
        audio->PlaySoundSuitcaseOpening();
    }
    // With the default delay of 1.2 the burst comes at 1.25 seconds and the flag drops at 2.25.
    co_await platform::Seconds{kPauseBeforeBurst};
    if (auto* burst = _particleEffect.Get()) {
        burst->Play();
    }
    co_await platform::Seconds{_effectDuration};
    _isActive = false;
}

void Suitcase::OnDisable() {
    // Its routine stops with the object, so nothing else would ever end the opening.
    _isActive = false;
}

} // namespace stopgo::gameplay
