#pragma once

#include "gameplay/finish/AttractionGeneric.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"

#include <glm/vec2.hpp>

namespace stopgo::platform {
class Renderer;
}

namespace stopgo::gameplay {

// An attraction whose effect is a bounce through four uniform scales, followed by its renderer's
// texture sliding up to a resting offset (the attraction "switches on").
class AttractionEffect final : public AttractionGeneric {
public:
    float speed = 0.1f;                 // texture units per second of the slide
    glm::vec2 offset{0.f, 0.07f};       // where the slide stops (its y)
    float scale1 = 33.f;                // the scale at rest, set when created
    float scale2 = 32.f;
    float scale3 = 35.f;
    float scale4 = 34.f;
    float duration1 = 0.1f;
    float duration2 = 0.1f;
    float duration3 = 0.1f;
    float duration4 = 0.1f;

    // The renderer whose texture slides; its material becomes private to it on the first slide.
    void SetMeshRenderer(platform::Renderer* renderer) { _meshRenderer = renderer; }

    // Plays the bounce; the slide starts over when it ends.
    void LaunchEffect() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Slide();

    platform::Ref<platform::Renderer> _meshRenderer;
    platform::Sequence _sequence;
    platform::RoutineHandle _slide;
};

} // namespace stopgo::gameplay
