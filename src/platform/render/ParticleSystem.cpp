/*
 * Spawns particles, moves and ages them, and removes the dead ones. Simulate drives it all: it
 * first updates the particles already alive, then lets StepEmission walk the cycle clock and turn
 * bursts and the rate into EmitNow calls, and last clears the playing state once emission has
 * ended and the pool is empty. Emit reaches EmitNow directly, so the cap and the start values are
 * the same on both paths. Positions and velocities are kept in the simulation space chosen in the
 * settings, which decides how spawning and gravity use the Transform.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

namespace {
constexpr glm::vec3 kGravity{0.f, -9.81f, 0.f};
constexpr float kMinDuration = 0.05f;

// Uniform over the unit sphere: equal slices of z cover equal areas, so a uniform z and a uniform
// angle suffice. For z = 0.6 the circle at that height has radius 0.8. The max guards the root
// against a tiny negative from rounding.
glm::vec3 RandomDirection() {
    const float z = Random::Cosmetic().Range(-1.f, 1.f);
    const float theta = Random::Cosmetic().Range(0.f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(theta), r * std::sin(theta), z};
}

// A start position and unit direction in the system's own space.
void SampleShape(const ParticleSystemSettings::Shape& shape, glm::vec3& position, glm::vec3& direction) {
    switch (shape.type) {
    case ParticleShape::Point:
        position = glm::vec3(0.f);
        direction = RandomDirection();
        return;
    case ParticleShape::Sphere:
        direction = RandomDirection();
        // The cube root offsets volume growing with the radius cubed: a random value of 0.125
        // lands at half the radius, which encloses one eighth of the ball.
        position = direction * (shape.radius * std::cbrt(Random::Cosmetic().Value())); // uniform in the ball
        return;
    case ParticleShape::Cone: {
        const float theta = Random::Cosmetic().Range(0.f, glm::two_pi<float>());
        // The same factor places the particle and tilts it: a random value of 0.25 gives radial
        // 0.5, so with an angle of 25 degrees it starts halfway out and leaves at 12.5 degrees.
        const float radial = std::sqrt(Random::Cosmetic().Value()); // uniform over the disc
        const glm::vec2 around(std::cos(theta), std::sin(theta));
        position = glm::vec3(around * (radial * shape.radius), 0.f);
        // Particles at the rim leave at the full angle, those at the centre straight along +Z.
        const float tilt = glm::radians(std::clamp(shape.angle, 0.f, 90.f)) * radial;
        direction = glm::vec3(around * std::sin(tilt), std::cos(tilt));
        return;
    }
    case ParticleShape::Box:
        position =
            glm::vec3(Random::Cosmetic().Range(-0.5f, 0.5f), Random::Cosmetic().Range(-0.5f, 0.5f), Random::Cosmetic().Range(-0.5f, 0.5f)) *
            shape.boxSize;
        direction = glm::vec3(0.f, 0.f, 1.f);
        return;
    }
}
} // namespace

float ParticleSystem::Duration() const {
    // The lower limit keeps a zero or negative duration from giving StepEmission cycles of no
    // length.
    return std::max(_settings.duration, kMinDuration);
}

void ParticleSystem::Play() {
    // A system that is playing but has finished emitting passes this test and starts a new cycle;
    // its remaining particles live on beside the new ones.
    if (_playing && _emitting) {
        return;
    }
    _playing = true;
    _emitting = true;
    _time = 0.f;
    _rateCarry = 0.f;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    // Particles left in the pool still move and age, because Simulate updates them without looking
    // at _playing.
    _playing = false;
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    EmitNow(count);
}

void ParticleSystem::EmitNow(int count) {
    if (count <= 0) {
        return; // a negative burst count from authored data emits nothing
    }
    const auto cap = static_cast<std::size_t>(std::max(0, _settings.maxParticles));
    if (_particles.capacity() < cap) {
        _particles.reserve(cap); // once per pool size, never per frame
    }
    // The comparison comes before the unsigned subtraction, which would wrap if maxParticles was
    // lowered below the live count. With a cap of 1000, 990 alive and a count of 25, only 10 are
    // added.
    const std::size_t room = cap > _particles.size() ? cap - _particles.size() : 0;
    const std::size_t n = std::min(room, static_cast<std::size_t>(count));
    const bool world = _settings.simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = GetTransform();
    for (std::size_t i = 0; i < n; ++i) {
        Particle p;
        p.lifetime = _settings.startLifetime.Pick();
        const float speed = _settings.startSpeed.Pick();
        p.startSize = _settings.startSize.Pick();
        p.startColor = _settings.startColor.Pick();
        glm::vec3 position;
        glm::vec3 direction;
        SampleShape(_settings.shape, position, direction);
        // Written as a negation so that a NaN lifetime is skipped too. The skipped particle still
        // uses up one of the n tries.
        if (!(p.lifetime > 0.f)) {
            continue; // a zero lifetime dies before it is seen
        }
        // World particles take the Transform's placement once, here; local ones stay in its space
        // and are mapped by SimulationToWorld.
        if (world) {
            position = t.TransformPoint(position);
            direction = t.TransformDirection(direction);
        }
        p.position = position;
        p.velocity = direction * speed;
        // The curves are evaluated at age 0 here because a new particle can be read before its
        // first Simulate update.
        p.size = p.startSize *
                 (_settings.sizeOverLifetimeEnabled ? _settings.sizeOverLifetime.Evaluate(0.f) : 1.f);
        p.color =
            p.startColor *
            (_settings.colorOverLifetimeEnabled ? _settings.colorOverLifetime.Evaluate(0.f) : glm::vec4(1.f));
        _particles.push_back(p);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const auto& burst : _settings.bursts) {
        // Zero or negative cycles still fire once. A burst at time 1 with 3 cycles and interval
        // 0.5 is due at 1, 1.5 and 2.
        for (int c = 0; c < std::max(1, burst.cycles); ++c) {
            const float at = burst.time + static_cast<float>(c) * burst.interval;
            // The window includes its start but not its end, so a burst on the border of two steps
            // fires once, in the later one. One due exactly at the cycle's duration does not fire.
            if (at >= from && at < to) {
                EmitNow(burst.count);
            }
        }
    }
}

void ParticleSystem::StepEmission(float dt) {
    const float duration = Duration();
    float remaining = dt;
    // Each pass runs to the end of the cycle at most; a frame longer than a cycle wraps a few times.
    for (int pass = 0; pass < 64 && remaining > 0.f && _emitting; ++pass) {
        const float left = duration - _time;
        const bool reachesEnd = remaining >= left;
        const float step = reachesEnd ? left : remaining;
        const float to = reachesEnd ? duration : _time + step;
        if (_settings.emissionEnabled) {
            EmitBursts(_time, to);
            // The fraction carries over between steps and loops: at 10 per second and a dt of
            // 0.016 each step adds 0.16, so the seventh reaches 1.12, emits one particle and keeps
            // 0.12.
            _rateCarry += std::max(0.f, _settings.rateOverTime) * step;
            const float whole = std::floor(_rateCarry);
            _rateCarry -= whole;
            // The cap keeps the float within int range before the cast; EmitNow then limits the
            // count to the room in the pool.
            EmitNow(static_cast<int>(std::min(whole, 1e6f)));
        }
        _time = to;
        remaining -= step;
        if (reachesEnd) {
            if (_settings.looping) {
                _time = 0.f;
            } else {
                _emitting = false;
            }
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    // Rejects zero, negative and NaN steps alike.
    if (!(dt > 0.f)) {
        return;
    }
    glm::vec3 gravity = kGravity * _settings.gravityModifier;
    if (_settings.simulationSpace == ParticleSimulationSpace::Local && _settings.gravityModifier != 0.f) {
        // Local particles move in the Transform's axes, so world-down gravity must be turned into
        // them to keep pulling down when the system is rotated.
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    const bool colorOverLife = _settings.colorOverLifetimeEnabled;
    const bool sizeOverLife = _settings.sizeOverLifetimeEnabled;
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _particles.back(); // order does not matter; swap-remove keeps the pool dense
            _particles.pop_back();
            // The index stays put, since this slot now holds the former last particle, which has
            // not been updated yet.
            continue;
        }
        // Velocity changes before position, so the new velocity already applies to this step's
        // move.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.color = colorOverLife ? p.startColor * _settings.colorOverLifetime.Evaluate(life) : p.startColor;
        p.size = sizeOverLife ? p.startSize * _settings.sizeOverLifetime.Evaluate(life) : p.startSize;
        ++i;
    }
    // Emission follows the update loop, so new particles are not aged or moved in the step that
    // creates them.
    if (_playing && _emitting) {
        StepEmission(dt);
    }
    // Tested after emission, so particles born in the final step keep the system playing until
    // they die.
    if (_playing && !_emitting && _particles.empty()) {
        _playing = false;
    }
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    return _settings.simulationSpace == ParticleSimulationSpace::World ? glm::mat4(1.f)
                                                                       : GetTransform().LocalToWorldMatrix();
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Add(*this);
    if (_settings.playOnAwake) {
        // Play returns early on a system that is still playing, so stopping first makes each
        // enable begin a fresh cycle with an empty pool.
        Stop(ParticleStopBehavior::StopEmittingAndClear);
        Play();
    }
}

void ParticleSystem::OnDisable() {
    RenderRegistry::Remove(*this);
}

} // namespace stopgo::platform
