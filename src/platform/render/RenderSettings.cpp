/*
 * Holds one shared set of ambient and fog values and computes from it the ambient light for a
 * normal and the fog share for a distance. Setters write straight into the shared state, so the
 * next query already sees the change. The stored fog end stays beyond the start, which FogAmount
 * needs for its division.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
struct Settings {
    AmbientMode ambient = AmbientMode::Hemispheric;
    glm::vec3 sky{0.54f, 0.6f, 0.7f};
    glm::vec3 ground{0.3f, 0.28f, 0.26f};
    bool fog = false;
    glm::vec3 fogColor{0.5f, 0.5f, 0.5f};
    float fogStart = 0.f;
    float fogEnd = 300.f;
};

Settings& State() {
    static Settings settings;
    static StaticResetHook hook{[] { State() = Settings{}; }};
    return settings;
}
} // namespace

AmbientMode RenderSettings::Ambient() {
    return State().ambient;
}
void RenderSettings::SetAmbient(AmbientMode mode) {
    State().ambient = mode;
}
glm::vec3 RenderSettings::AmbientSkyColor() {
    return State().sky;
}
glm::vec3 RenderSettings::AmbientGroundColor() {
    return State().ground;
}

void RenderSettings::SetAmbientColors(glm::vec3 sky, glm::vec3 ground) {
    State().sky = sky;
    State().ground = ground;
}

glm::vec3 RenderSettings::AmbientAt(glm::vec3 normal) {
    const auto& s = State();
    if (s.ambient == AmbientMode::Flat) {
        return s.sky;
    }
    // A zero normal has no direction and normalizing it would divide by zero, so it counts as
    // sideways and gets an even mix of both colours.
    const float up = glm::dot(normal, normal) > 0.f ? glm::normalize(normal).y : 0.f;
    // Maps up from -1..1 to a 0..1 weight: an up of 0.5 gives 0.75, so three quarters sky and one
    // quarter ground.
    return glm::mix(s.ground, s.sky, up * 0.5f + 0.5f);
}

bool RenderSettings::FogEnabled() {
    return State().fog;
}
void RenderSettings::SetFogEnabled(bool enabled) {
    State().fog = enabled;
}
glm::vec3 RenderSettings::FogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(glm::vec3 color) {
    State().fogColor = color;
}
float RenderSettings::FogStart() {
    return State().fogStart;
}
float RenderSettings::FogEnd() {
    return State().fogEnd;
}

void RenderSettings::SetFogRange(float start, float end) {
    // Written as a negated comparison so that a NaN on either side is refused too; the old range
    // then stays.
    if (!(end > start)) {
        Log::Error("[RenderSettings] fog end must be beyond its start");
        return;
    }
    State().fogStart = start;
    State().fogEnd = end;
}

float RenderSettings::FogAmount(float distance) {
    const auto& s = State();
    if (!s.fog) {
        return 0.f;
    }
    // With a range of 0 to 300, a distance of 75 gives 0.25.
    return std::clamp((distance - s.fogStart) / (s.fogEnd - s.fogStart), 0.f, 1.f);
}

} // namespace stopgo::platform
