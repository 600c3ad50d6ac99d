#pragma once

#include "platform/render/ColorRange.h"
#include "platform/render/Curve.h"
#include "platform/render/FloatRange.h"
#include "platform/render/Gradient.h"

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {

enum class ParticleShape {
    Point,  // from the origin, in random directions
    Sphere, // from inside a sphere of the radius, outwards
    Cone,   // from a disc of the radius facing +Z, spreading up to the angle away from +Z
    Box,    // from inside a box of the size, along +Z
};

enum class ParticleSimulationSpace {
    Local, // particles move with the Transform
    World, // particles stay where they were emitted
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// What a particle system emits and how its particles live, with the defaults of common engines.
// Plain data: change the fields directly (a new maxParticles takes effect at the next emission).
struct ParticleSystemSettings {
    struct Burst {
        float time = 0.f; // seconds into the cycle
        int count = 10;
        int cycles = 1;         // how many times it repeats within a cycle
        float interval = 0.01f; // seconds between the repeats
    };
    struct Shape {
        ParticleShape type = ParticleShape::Cone;
        float radius = 1.f;
        float angle = 25.f; // degrees, cone only
        glm::vec3 boxSize{1.f};
    };

    float duration = 5.f; // seconds of one cycle; at least 0.05
    bool looping = true;
    bool playOnAwake = true; // plays each time the component is enabled
    bool useUnscaledTime = false;

    FloatRange startLifetime = FloatRange::Constant(5.f);
    FloatRange startSpeed = FloatRange::Constant(5.f);
    FloatRange startSize = FloatRange::Constant(1.f);
    ColorRange startColor = ColorRange::Constant(glm::vec4(1.f));
    float gravityModifier = 0.f; // times the world gravity (0, -9.81, 0)
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;

    bool emissionEnabled = true; // off: rate and bursts emit nothing, Emit(n) still works
    float rateOverTime = 10.f;   // particles per second
    std::vector<Burst> bursts;
    Shape shape;

    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime; // multiplies the start colour, t = age / lifetime
    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime = Curve::Constant(1.f); // multiplies the start size, t = age / lifetime
};

} // namespace stopgo::platform
