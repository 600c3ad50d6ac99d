#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {

// Sounds fired by a model's animation events "playAudio01" to "playAudio16": event n plays clip n - 1
// at the volume n - 1, once, at a fixed world point near the camera (not at the model). Listens to
// the animator on its object or the nearest parent.
class PlayPlayerSound final : public platform::Component {
public:
    static constexpr int kEntryPoints = 16;

    std::vector<float> myVolume{1.f};
    std::vector<std::string> myClips; // clip names; an empty name plays nothing
    glm::vec3 camPos{3.f, 6.5f, -3.f};

    // Plays clip index at its volume; nothing while disabled, without clips, or for an index that
    // has no clip or no volume.
    void PlaySound(int index) const;
    // The entry point of an animation event name ("playAudio07" plays index 6), or -1.
    static int EntryIndex(std::string_view eventName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription _events;
};

} // namespace stopgo::gameplay
