#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

#include <glm/vec3.hpp>

namespace stopgo::gameplay {

// A scale pulse: up to targetScale and back to the scale the object had before its first frame,
// amount times in a row.
class ScaleEffect final : public platform::Component {
public:
    glm::vec3 targetScale{1.5f, 1.5f, 1.5f};
    float duration = 0.25f;
    int amount = 2;

    // Starts a new pulse (the previous one keeps running until it ends on its own).
    void Launch();
    bool IsPlaying() const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    glm::vec3 _initialScale{1.f};
    bool _hasInitialScale = false;
    platform::Sequence _sequence;
};

} // namespace stopgo::gameplay
