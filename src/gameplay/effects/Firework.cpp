/*
 * Plays a group of particle systems once and removes the whole object when they have finished.
 * Launch records the systems it started, and a routine polls that record through IsPlaying each
 * frame until nothing in it is playing, then destroys the object.
 */
#include "gameplay/effects/Firework.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace stopgo::gameplay {

void Firework::Launch() {
    _launched = true;
    _playing.clear();
    if (auto* root = _particleSystem.Get()) {
        std::vector<platform::ParticleSystem*> systems;
        root->GetGameObject().GetComponentsInChildren(systems, true);
        for (auto* system : systems) {
            system->Play();
            _playing.emplace_back(system);
        }
    }
    // The routine reads _playing, so it starts after the list is filled; stopping the previous one
    // leaves a single waiter after a repeated launch.
    StopRoutine(_launch);
    _launch = StartRoutine(DestroyWhenDone());
}

bool Firework::IsPlaying() const {
    for (const auto& ref : _playing) {
        // A switched-off system is never advanced, so it would "play" for ever.
        const auto* system = ref.Get();
        if (system && system->IsActiveAndEnabled() && system->IsPlaying()) {
            return true;
        }
    }
    return false;
}

platform::Routine Firework::DestroyWhenDone() {
    while (IsPlaying()) {
        co_await platform::NextFrame{};
    }
    platform::SceneManager::Destroy(&GetGameObject());
}

} // namespace stopgo::gameplay
