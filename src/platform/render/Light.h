#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// A directional light (the sun): it shines along its Transform's forward. Ambient light and fog are
// scene-wide, in RenderSettings.
class Light final : public Component {
public:
    glm::vec3 Color() const { return _color; }
    void SetColor(glm::vec3 color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity < 0.f ? 0.f : intensity; }
    bool CastsShadows() const { return _shadows; }
    void SetCastsShadows(bool shadows) { _shadows = shadows; }

    // Unit vector the light travels along (world space).
    glm::vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _color{1.f, 0.957f, 0.839f};
    float _intensity = 1.f;
    bool _shadows = false;
};

} // namespace stopgo::platform
