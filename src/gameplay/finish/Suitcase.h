#pragma once

#include "platform/animation/Animator.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class ParticleSystem;
}

namespace stopgo::gameplay {

// The suitcase between the finish and the attraction. Opening it is the last act of a level: the
// lid springs open, the opening sound plays, a burst flies out, and the level may then complete.
class Suitcase final : public platform::Component {
public:
    // The animator trigger that opens the lid.
    static constexpr int kLaunch = platform::Animator::StringToHash("Launch");
    static constexpr float kPauseBeforeBurst = 0.05f;

    // The parts the template wires in.
    void SetParts(platform::Animator* animator, platform::ParticleSystem* particleEffect);

    // Sets the trigger and runs the opening, in scaled time: the delay, the sound, a short pause, the
    // burst, then the effect's duration. Opening again starts it over.
    void OpenAnimation();
    // The opening is running.
    bool IsActive() const { return _isActive; }
    // Seconds of scaled time from OpenAnimation until IsActive drops.
    float OpeningDuration() const { return _effectDelay + kPauseBeforeBurst + _effectDuration; }

protected:
    void OnDisable() override;

private:
    platform::Routine Opening();

    bool _isActive = false;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::ParticleSystem> _particleEffect;
    float _effectDelay = 1.2f;
    float _effectDuration = 1.f;
    platform::RoutineHandle _opening;
};

} // namespace stopgo::gameplay
