/*
 * Keeps one shared list of running shakes and turns it into a single offset for a listener. Add
 * gives a shake its random phases, SignalAt sums what can be heard without changing anything, and
 * Advance ages the list and drops what has ended. Because reading does not age the shakes, several
 * listeners can read the same moment.
 */
#include "platform/camera/CameraImpulses.h"

#include "platform/camera/CameraMath.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stopgo::platform {

namespace {
struct Impulse {
    glm::vec3 origin;
    glm::vec3 velocity;
    // A copy, so later edits to a source's definition do not alter a shake already running.
    CameraImpulseDefinition definition;
    float age = 0.f;
    float phase0 = 0.f;
    float phase1 = 0.f;
};

std::vector<Impulse>& Active() {
    static std::vector<Impulse> active = [] {
        std::vector<Impulse> v;
        v.reserve(16); // shakes are rare; a handful at once never allocates
        return v;
    }();
    static StaticResetHook hook{[] { Active().clear(); }};
    return active;
}

// With attack 0, duration 0.2 and decay 0.7, age 0.1 gives 1 and age 0.55 is halfway through the
// fade, giving 0.5. A zero attack is never divided by, since negative ages have already returned.
float Envelope(const CameraImpulseDefinition& d, float age) {
    if (age < 0.f || age >= d.TotalTime()) {
        return 0.f;
    }
    if (age < d.attack) {
        return age / d.attack;
    }
    const float fadeStart = d.attack + d.duration;
    if (age < fadeStart) {
        return 1.f;
    }
    return d.decay > 0.f ? 1.f - CameraMath::EaseInOut((age - fadeStart) / d.decay) : 0.f;
}

// With radius 100 and dissipation distance 1000, a listener 600 units away hears 1 - 500 / 1000 =
// 0.5.
float Attenuation(const CameraImpulseDefinition& d, float distance) {
    if (distance <= d.impactRadius) {
        return 1.f;
    }
    if (!(d.dissipationDistance > 0.f)) {
        return 0.f;
    }
    return std::max(0.f, 1.f - (distance - d.impactRadius) / d.dissipationDistance);
}
} // namespace

void CameraImpulses::Add(glm::vec3 origin, glm::vec3 velocity, const CameraImpulseDefinition& definition) {
    Impulse impulse{origin, velocity, definition};
    // Negative times become 0 so the stages stay in order and TotalTime is not shortened.
    impulse.definition.attack = std::max(0.f, definition.attack);
    impulse.definition.duration = std::max(0.f, definition.duration);
    impulse.definition.decay = std::max(0.f, definition.decay);
    impulse.phase0 = Random::Cosmetic().Range(0.f, glm::two_pi<float>());
    impulse.phase1 = Random::Cosmetic().Range(0.f, glm::two_pi<float>());
    Active().push_back(impulse);
}

glm::vec3 CameraImpulses::SignalAt(glm::vec3 listener, std::uint32_t channelMask) {
    glm::vec3 sum(0.f);
    for (const Impulse& i : Active()) {
        const auto& d = i.definition;
        if ((d.channel & channelMask) == 0) {
            continue;
        }
        const float strength =
            Envelope(d, i.age) * Attenuation(d, glm::length(listener - i.origin)) * d.amplitude;
        if (strength == 0.f) {
            continue;
        }
        // Two unrelated sines so the wobble does not look like a pure tone.
        const float w = glm::two_pi<float>() * d.frequency * i.age;
        // The weights add up to 1, so the wobble stays within -1..1 and strength bounds the offset
        // per unit of velocity.
        const float wobble = 0.7f * std::sin(w + i.phase0) + 0.3f * std::sin(1.73f * w + i.phase1);
        sum += i.velocity * (strength * wobble);
    }
    return sum;
}

void CameraImpulses::Advance(float dt) {
    // A zero step leaves the ages alone, so a shake holds its current offset while time stands
    // still.
    if (!(dt > 0.f)) {
        return;
    }
    auto& active = Active();
    for (auto& i : active) {
        i.age += dt;
    }
    // The same limit at which Envelope returns 0, so removing a shake causes no jump.
    std::erase_if(active, [](const Impulse& i) { return i.age >= i.definition.TotalTime(); });
}

int CameraImpulses::ActiveCount() {
    return static_cast<int>(Active().size());
}

void CameraImpulses::Clear() {
    Active().clear();
}

} // namespace stopgo::platform
