/*
 * Runs a two-stage effect: a chain of four scale tweens, then a routine that moves the texture
 * offset. The sequence's completion callback links the two, so a bounce that is killed before its
 * end does not start the slide.
 */
#include "gameplay/finish/AttractionEffect.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace stopgo::gameplay {

void AttractionEffect::Awake() {
    GetTransform().SetLocalScale(glm::vec3(scale1));
}

void AttractionEffect::LaunchEffect() {
    _sequence.Kill();
    platform::Ref<platform::Transform> transform(&GetTransform());
    _sequence = platform::Tweens::CreateSequence();
    _sequence.Append(platform::Tweens::Scale(transform, scale1, duration1))
        .Append(platform::Tweens::Scale(transform, scale2, duration2))
        .Append(platform::Tweens::Scale(transform, scale3, duration3))
        .Append(platform::Tweens::Scale(transform, scale4, duration4));
    _sequence.SetTarget(transform.Id());
    _sequence.OnComplete([this] {
        StopRoutine(_slide);
        _slide = StartRoutine(Slide());
    });
}

platform::Routine AttractionEffect::Slide() {
    auto* renderer = _meshRenderer.Get();
    if (!renderer) {
        co_return;
    }
    platform::Material& material = renderer->UniqueMaterial();
    glm::vec2 current = material.TextureOffset();
    while (current.y < offset.y) {
        current.y += speed * platform::Time::DeltaTime();
        material.SetTextureOffset(current);
        co_await platform::NextFrame{};
    }
    // Removes the overshoot of the last step. From y = 0 the defaults take about 0.07 / 0.1 = 0.7
    // seconds; a y already at or past the end is set here without a slide.
    material.SetTextureOffset({current.x, offset.y});
}

void AttractionEffect::OnDestroy() {
    // The completion callback captures this, so the sequence must not outlive the component.
    _sequence.Kill();
}

} // namespace stopgo::gameplay
