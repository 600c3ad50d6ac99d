#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

enum class AmbientMode {
    Flat,        // the sky colour everywhere
    Hemispheric, // sky colour on surfaces facing up, ground colour facing down, blended between
};

// Scene-wide lighting: ambient light and linear distance fog. Class-level, reset with StaticReset.
class RenderSettings {
public:
    static AmbientMode Ambient();
    static void SetAmbient(AmbientMode mode);
    static glm::vec3 AmbientSkyColor();
    static glm::vec3 AmbientGroundColor();
    static void SetAmbientColors(glm::vec3 sky, glm::vec3 ground);
    // The ambient light on a surface with this world normal.
    static glm::vec3 AmbientAt(glm::vec3 normal);

    static bool FogEnabled();
    static void SetFogEnabled(bool enabled);
    static glm::vec3 FogColor();
    static void SetFogColor(glm::vec3 color);
    static float FogStart();
    static float FogEnd();
    // Distances from the camera; an end not beyond the start logs an error and is ignored.
    static void SetFogRange(float start, float end);
    // How much fog covers a point at this distance: 0 before the start, 1 from the end on, linear
    // between; 0 while fog is off.
    static float FogAmount(float distance);
};

} // namespace stopgo::platform
