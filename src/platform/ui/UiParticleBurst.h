#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiParticleSettings.h"

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {

// Bursts of sprite particles in canvas space (confetti, coin sparkles), drawn where the emitter's
// rect is, in its own space. Storage is reserved for maxParticles, so bursts never allocate; a burst
// past that limit emits what fits. Not a raycast target.
class UiParticleBurst final : public Graphic {
public:
    UiParticleBurst();

    const UiParticleSettings& Settings() const { return _settings; }
    void SetSettings(UiParticleSettings settings);

    // Emits count particles from a point of the emitter's space (its pivot by default).
    void Emit(int count, glm::vec2 localPosition = glm::vec2(0.f));
    void Clear();
    int AliveCount() const { return static_cast<int>(_particles.size()); }

    void Populate(UiDrawList& list, const UiGraphicContext& context) const override;
    // Particles fly outside the emitter's rect.
    std::optional<UiRect> LocalDrawBounds(const UiRect&) const override { return std::nullopt; }

protected:
    void Update() override;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };
    UiParticleSettings _settings;
    std::vector<Particle> _particles;
};

} // namespace stopgo::platform
